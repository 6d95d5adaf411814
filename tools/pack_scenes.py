"""The parts of the menu and of the pack scenes that content packs need, for the scene generators to call
(tools/make_shell_scenes.py): the menu's download panel with one progress bar per pack, the pack loader,
the pack buttons held back until their pack is on the device, and the loader a pack scene carries.

Positions are fractions of the canvas's reference size, so they follow it when it changes."""

import scene_kit

# Pack name -> the object template its scene places (the pack's root object).
PACKS = {"Game_03": "Game_03", "Final_Consonant_00": "Final_Consonant_00"}
DIMMED = [0.55, 0.55, 0.6, 1]
# What the network popup says when a pack could not be fetched (a row of the menu's text table).
NETWORK_TEXT = ("새 놀이를 받지 못했어요. 인터넷이 연결되었는지 어른께 여쭤 보세요.",
                "The new game could not be downloaded. Ask a grown-up to check the internet connection.",
                "Chưa tải được trò chơi mới. Hãy nhờ người lớn kiểm tra kết nối mạng nhé.")


def _find(s, id):
    return next(o for o in s.objects if o["id"] == id)


def _component(obj, type_):
    return next(c for c in obj["components"] if c["type"] == type_)


def hold_back(s, id):
    """A pack's button starts switched off and dimmed; the menu enables it when its pack is ready."""
    obj = _find(s, id)
    _component(obj, "Button")["interactable"] = False
    _component(obj, "UiImage")["color"] = list(DIMMED)


def add_menu_downloads(s, canvas, reference, game3_button, final_button):
    """Adds the download panel, the loader and the Game 3 button's cover; returns the menu's fields."""
    w, h = reference
    bar_w, bar_h = w * 0.22, h * 0.03
    panel = s.add("downLoadPanel", canvas, [{"type": "UiRect", "anchoredPosition": [0, -h * 0.42, 0],
                                             "size": [w * 0.5, h * 0.1]}], name="DownLoadPanel", active=False)
    bars = []
    for i, x in enumerate([-w * 0.125, w * 0.125]):
        s.image(f"downLoadTrack{i}", panel, "white", pos=(x, 0), size=(bar_w, bar_h), color=[1, 1, 1, 0.6],
                name=f"DownLoadTrack{i}")
        bars.append(s.add(f"downLoadBar{i}", f"downLoadTrack{i}",
                          [{"type": "UiRect", "size": [bar_w, bar_h]},
                           {"type": "UiImage", "sprite": "white", "color": [0.35, 0.7, 0.4, 1], "fillAmount": 0,
                            "raycastTarget": False}], name=f"DownLoadBar{i}"))
    button = _find(s, game3_button)
    rect = _component(button, "UiRect")
    # The cover takes the touches the held-back button would get until the pack is here.
    cover = s.image("gameTestLock", game3_button, "white", size=tuple(rect["size"]), color=[1, 1, 1, 0.35], touch=True,
                    name="GameTestLock", components=[{"type": "Button", "onClick": []}])
    hold_back(s, game3_button)
    hold_back(s, final_button)
    s.add("assetBundleLoader", None, [{"type": "AssetBundleLoader", "DownLoadProgress": bars, "DownLoadPanel": panel,
                                       "Game3VersionCode": 8, "Final_ConsontVersionCode": 2}],
          name="AssetBundleLoader")
    return {"LockGame": game3_button, "GameTestLock": cover, "LockContent": [final_button],
            "AssetCtrl": "assetBundleLoader"}


def add_network_detail(s, frame, font):
    """A line of small print under the network popup's message: the download's own error text."""
    s.text("netWorkError", frame, "", (0, -95), (360, 30), 11, font, colour=(0.45, 0.45, 0.5, 1), name="NetWorkError")


def write_pack_scene(name):
    """A pack's own scene (content/scenes/NAME.json): a camera, the loader that places the pack's root
    object, and the loading overlay on a canvas of its own above the pack's, wide enough for 22:9."""
    s = scene_kit.Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    add_scene_loader(s, name)
    ref = scene_kit.REFERENCE
    c = s.add("overlayCanvas", None, [{"type": "Canvas", "sortingOrder": 10},
                                     {"type": "CanvasScaler", "referenceResolution": ref, "matchWidthOrHeight": 1},
                                     {"type": "UiRect", "size": ref}], name="OverlayCanvas")
    s.overlay(c, (1100, 450))
    scene_kit.write_json(scene_kit.SPRITES.parent / "scenes" / f"{name}.json", s.objects)


def add_scene_loader(s, name):
    """A pack scene's loader: it places the pack's root object when the scene starts."""
    s.add("assetBundleLoader", None, [{"type": "AssetBundleLoader", "BundleName": name, "BundleobjName": PACKS[name],
                                       "Game3VersionCode": 8, "Final_ConsontVersionCode": 2}],
          name="AssetBundleLoader")
