"""The runner scripts the trace tool writes (tests/scripts): a child's finger tracing every letter of a
scene to the end (trace_all_SS), and the stroke guidance in each language (trace_guide_LANG). Their
waits follow the templates' timings."""
from trace_guidance import GUIDE_PEN_SPEED, GUIDE_STROKE_PAUSE, cue_clip
from trace_letters import CONTENT, length, stroke_counts, to_canvas

SCRIPTS = CONTENT.parent / "tests" / "scripts"

# ---------------------------------------------------------------- timings the scripts follow
# The template defaults of TouchUI_MainControl and TraceButtonControl.
GUIDE_TAIL = 1 + 1 + 0.5                      # pause, blink, pause
PRESENT_STEP, PRESENT_TAIL = 0.1, 0.5
DONE_STEP, DONE_TAIL = 0.1, 0.5 + 0.5
CELEBRATION = 2 + 2
REWARD = 3
CREATE = 0.2
SCRIPT_FRAMERATE = 20
SLACK = 0.5                                   # seconds of waiting beyond the computed end of a phase


def demonstration_time(letter):
    """The pen along every stroke (and a frame either side of its end), a rest after each."""
    return sum(length([to_canvas(p) for p in stroke]) / GUIDE_PEN_SPEED + 2 / SCRIPT_FRAMERATE + GUIDE_STROKE_PAUSE
               for stroke in letter["strokes"])


def open_time(letter):
    """From the letter button's press to the first stroke taking the finger."""
    counts = stroke_counts(letter)
    return CREATE + demonstration_time(letter) + GUIDE_TAIL + PRESENT_STEP * counts[0] + PRESENT_TAIL


def run(seconds):
    return f"run {seconds + SLACK:.2f}"


def trace_all_script(scene, scene_index, letters):
    key = f"TraceNumber_{scene_index:02}"
    n = len(letters)
    out = [f"# A child's finger traces every letter of {scene} in order, each stroke from its first point",
           "# through every point to its last; each letter ends with the reward and opens the next one, which",
           "# is saved, and after the last letter the row starts over at the first.",
           "# Written by tools/make_trace_content.py from content/letters/strokes.json.",
           f"framerate {SCRIPT_FRAMERATE}",
           f"scene {scene}",
           f"expect-prefs {key} 0",
           run(open_time(letters[0]))]
    for i, letter in enumerate(letters):
        counts = stroke_counts(letter)
        root = f"Canvas/TracePoint/Trace_{scene_index:02}_{i:02}/Strokes"
        out.append(f"# {letter['letter']} {letter['name']}")
        for k, count in enumerate(counts):
            stroke = f"{root}/Touch_{k:02}"
            out.append("expect TouchUI_MainControl.isInputUser true")
            out.append(f"press-on {stroke}/Img_00")
            out.append("frames 1")
            for j in range(1, count):
                out.append(f"move-on {stroke}/Img_{j:02}")
                out.append("frames 1")
            out.append(f"release-on {stroke}/Img_{count - 1:02}")
            out.append("frames 1")
            out.append("expect-log CompleteOne!!!")
            if k + 1 < len(counts):
                out.append(run(DONE_STEP * count + DONE_TAIL + PRESENT_STEP * counts[k + 1] + PRESENT_TAIL))
        out.append(run(DONE_STEP * counts[-1] + DONE_TAIL + CELEBRATION))
        out.append("expect-log CompleteAll!!!")
        out.append(f'expect-log "CompleteTrace :: btnNowIndex={i} rndAniValue="')
        following = (i + 1) % n
        out.append(run(REWARD + open_time(letters[following]) - SLACK))
        out.append(f"expect-prefs {key} {following}")
        out.append(f"expect TraceButtonControl.btnNowIndex {following}")
    # Each letter traced once, counted under its own name.
    out += [f"expect-progress traced {letter['letter']} 1" for letter in letters]
    return "\n".join(out) + "\n"


# The guidance scripts: one per language, each in another trace scene, on the scene's first letter.
GUIDE_SCRIPTS = [("ko", "Korean", "HangulTrace_00"), ("en", "English", "HangulTrace_01"),
                 ("vi", "Vietnamese", "HangulTrace_02")]


def guide_script(lang, language, scene, scene_index, letter):
    counts = stroke_counts(letter)
    stroke = f"Canvas/TracePoint/Trace_{scene_index:02}_00/Strokes/Touch_00"
    paper = f"Canvas/TracePoint/Trace_{scene_index:02}_00/Ground/Paper"
    wait_cue = run(3)
    out = [f"# The stroke guidance of {scene} in {language}, on {letter['letter']} {letter['name']}: the open",
           "# stroke's first point has its own look; a press away from it, a finger lifted mid-stroke and a slip",
           "# off the path each make it pulse and say what to do, in the child's language, never a scolding",
           "# sound; a second mistake within 3 s pulses without speaking again.",
           "# Written by tools/make_trace_content.py from content/letters/strokes.json.",
           f"framerate {SCRIPT_FRAMERATE}",
           f"language {language}",
           f"scene {scene}",
           run(open_time(letter)),
           "expect TouchUI_MainControl.isInputUser true",
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"expect UiImage@{stroke}/Img_01.sprite trace_point_wait",
           f"expect UiImage@{stroke}/Img_{counts[0] - 1:02}.sprite trace_point_wait",
           "# A press on another point of the stroke: the cue to start at the first point.",
           f"press-on {stroke}/Img_01",
           "frames 1",
           f"release-on {stroke}/Img_01",
           "frames 1",
           "expect-log TouchUI_MainControl :: GuideCue - start",
           f'expect-log "Sound :: Cue_start_{lang} plays {cue_clip("start", lang)}"',
           "expect TouchUI_MainControl.dragIndex 0",
           "# A press on the paper at once: the point pulses again, the cue is not said twice.",
           f"press-on {paper}",
           "frames 1",
           f"release-on {paper}",
           "frames 1",
           'expect-no-log "Sound :: Cue_"',
           wait_cue,
           "# Point 0 and 1, then the finger lifts: the reached points wait again and the cue says to keep it down.",
           f"press-on {stroke}/Img_00",
           "frames 1",
           f"move-on {stroke}/Img_01",
           "frames 1",
           f"release-on {stroke}/Img_01",
           "frames 1",
           'expect-log "Sound :: Basic plays trace_basic"',
           "expect-log TouchUI_MainControl :: GuideCue - lift",
           f'expect-log "Sound :: Cue_lift_{lang} plays {cue_clip("lift", lang)}"',
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"expect UiImage@{stroke}/Img_01.sprite trace_point_wait",
           wait_cue,
           "# Point 0, then off the path onto the paper: the cue to follow the dots.",
           f"press-on {stroke}/Img_00",
           "frames 1",
           f"move-on {paper}",
           "frames 1",
           "expect-log TouchUI_MainControl :: GuideCue - slip",
           f'expect-log "Sound :: Cue_slip_{lang} plays {cue_clip("slip", lang)}"',
           f"release-on {paper}",
           "frames 1",
           'expect-no-log "Sound :: Cue_"',
           "# The pulse settles; the first point still waits in its own look and the stroke can be traced.",
           run(2),
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"press-on {stroke}/Img_00",
           "frames 1"]
    for j in range(1, counts[0]):
        out += [f"move-on {stroke}/Img_{j:02}", "frames 1"]
    out += [f"release-on {stroke}/Img_{counts[0] - 1:02}", "frames 1", "expect-log CompleteOne!!!",
            'expect-no-log "Sound :: Cue_"']
    return "\n".join(out) + "\n"


