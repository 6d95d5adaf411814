/*
 * Walks the runtime's object tree afresh each frame and turns it into textured triangles for SDL.
 * draw() stores the screen size first, because later steps use it to turn the runtime's y-up
 * coordinates into SDL's y-down ones. It then gathers cameras and UI roots in one pass, handing
 * each camera to drawWorld() and each root to drawTree(), which recurses with the fade and scale
 * passed down as arguments. Particles and trails reach the effect renderer from both paths, split
 * by whether they belong to a UI root.
 */
#include "app/window/SceneRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/window/TextureCache.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/EffectSpace.hpp"
#include "engine/render/MaterialLook.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace window {

namespace {

// Clamps before scaling so that an out-of-range colour can't wrap around in eight bits: 1.2 gives
// 255, -0.1 gives 0, and 0.5 gives 127.5, rounded to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

struct UiRoot {
    const engine::Object* object;
    int order;
    float scale;
};

// Cameras and UI roots in hierarchy order (the sorts after it are stable).
void gather(const engine::Object& o, bool inUi, std::vector<const engine::Camera*>& cameras, std::vector<UiRoot>& ui) {
    // An inactive object hides its whole subtree, cameras included.
    if (!o.activeSelf()) return;
    if (auto* cam = o.get<engine::Camera>(); cam && cam->isActiveAndEnabled()) cameras.push_back(cam);
    // Only the topmost canvas or rect becomes a root. drawTree() reaches everything below it, so a
    // nested canvas pushed here would be drawn twice.
    if (!inUi) {
        if (auto* canvas = o.get<engine::Canvas>()) {
            // A switched-off canvas hides its whole tree.
            if (canvas->isActiveAndEnabled()) ui.push_back({&o, canvas->sortingOrder, canvas->scaleFactor()});
            // Set even when the canvas is switched off; otherwise the rects below it would be
            // taken for roots of their own and drawn after all.
            inUi = true;
        } else if (o.get<engine::UiRect>()) {
            ui.push_back({&o, 0, 1});
            inUi = true;
        }
    }
    for (const engine::Object* child : o.children()) gather(*child, inUi, cameras, ui);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), effects_(renderer, textures) {}

// The effect renderer issues draws of its own, so it needs the log too. Only the pointer is kept:
// the log must outlive the recording.
void SceneRenderer::record(DrawLog* log) {
    log_ = log;
    effects_.record(log);
}

void SceneRenderer::draw(engine::Runtime& runtime) {
    quads_ = 0;
    const engine::Application& app = runtime.app();
    screenHeight_ = static_cast<float>(app.screenHeight);
    screenWidth_ = static_cast<float>(app.screenWidth);

    drawClear(renderer_, log_, {0, 0, 0, 255});

    // Compared by name, so warming runs when the scene changes and not on every frame. Loading a
    // scene of the same name again doesn't repeat it.
    if (runtime.sceneName() != warmedScene_) {
        warmedScene_ = runtime.sceneName();
        for (const engine::Object* root : runtime.roots()) warm(*root);
    }

    std::vector<const engine::Camera*> cameras;
    std::vector<UiRoot> ui;
    for (const engine::Object* root : runtime.roots()) gather(*root, false, cameras, ui);

    std::stable_sort(ui.begin(), ui.end(), [](const UiRoot& a, const UiRoot& b) { return a.order < b.order; });
    // Runs once before and once after the cameras. A root of order -1 passes only the first time
    // and one of order 0 only the second, so each is drawn once.
    auto drawUi = [&](bool backdrop) {
        for (const UiRoot& r : ui) {
            if ((r.order < 0) != backdrop) continue;
            const engine::Object* parent = r.object->parent();
            // drawTree() multiplies in the root's own group, so the starting fade is taken from
            // its parent.
            drawTree(*r.object, parent ? engine::CanvasGroup::effectiveAlpha(*parent) : 1.0f, r.scale);
        }
    };
    // Canvases ordered below 0 are the backdrop the cameras' viewports sit in.
    drawUi(true);

    // Where viewports overlap, the camera with the greater depth is drawn later and covers the
    // other.
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (const engine::Camera* cam : cameras) {
        const engine::Vec4 px = cam->pixelRect();
        // The camera's rectangle is measured from the bottom left, while SDL wants the top edge.
        // On a screen 600 high, y 50 and height 400 give a top of 600 - 450 = 150.
        const SDL_FRect r{px.x, screenHeight_ - (px.y + px.w), px.z, px.w};
        const engine::Color& c = cam->backgroundColor;
        drawFill(renderer_, log_, r, {channel(c.r), channel(c.g), channel(c.b), 255});
        const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
        // Cuts off geometry that reaches past the viewport. It is lifted again after each camera,
        // or the next camera's fill and the UI would be cut as well.
        drawClip(renderer_, log_, &clip);
        drawWorld(runtime, *cam);
        drawClip(renderer_, log_, nullptr);
    }

    drawUi(false);
    // Comes after both UI passes, since either of them can lay out text.
    texts_.endFrame();
}

void SceneRenderer::drawWorld(engine::Runtime& runtime, const engine::Camera& camera) {
    struct Item {
        engine::Renderer* renderer;
        float depth;
    };
    std::vector<Item> items;
    const engine::Vec3 eye = camera.transform().position();
    // Depth is measured along this axis from the object's origin, not as straight distance. With
    // the eye at z = -10 looking along +z, objects at z = 0 and z = 5 get depths 10 and 15, and
    // the second is drawn first.
    const engine::Vec3 forward = camera.transform().rotation() * engine::Vec3(0, 0, 1);
    std::vector<const engine::Object*> stack;
    for (const engine::Object* root : runtime.roots()) stack.push_back(root);
    // The stack hands out the last root or sibling first, and the stable sort keeps that order
    // among equal depths.
    while (!stack.empty()) {
        const engine::Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf()) continue;
        for (auto* r : o->getAll<engine::Renderer>())
            if (r->isActiveAndEnabled()) items.push_back({r, glm::dot(o->transform().position() - eye, forward)});
        for (const engine::Object* child : o->children()) stack.push_back(child);
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const EffectRenderer::View view = EffectRenderer::worldView(camera);
    for (const Item& item : items) {
        vertices.clear();
        indices.clear();
        // The walk above doesn't stop at UI trees, so their effects turn up here too. They are
        // skipped, because drawUiEffects() draws them with the UI's view and fade.
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(item.renderer)) {
            if (!engine::EffectSpace::uiRoot(ps->object())) quads_ += effects_.draw(*ps, view, screenHeight_);
            continue;
        }
        if (auto* trail = dynamic_cast<engine::TrailRenderer*>(item.renderer)) {
            if (!engine::EffectSpace::uiRoot(trail->object())) quads_ += effects_.draw(*trail, view, screenHeight_);
            continue;
        }
        const glm::mat4 world = item.renderer->transform().worldMatrix();
        const auto& material = *item.renderer->sharedMaterial();
        const engine::MaterialLook look = engine::MaterialLooks::of(material.shader);
        engine::Color tint = material.color();
        // The two colours multiply channel by channel: 0.5 and 0.8 give 0.4. A tinted material
        // without this property keeps its plain colour.
        if (look == engine::MaterialLook::Tinted && material.hasColor("_TintColor")) {
            const engine::Color t = material.getColor("_TintColor");
            tint = {tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a};
        }
        // Projects one local point and appends it with y flipped, then tells whether it lies
        // beyond the near plane. It appends even when the answer is no, so indices still match;
        // one such point later drops the whole item, as nothing is clipped against the plane.
        auto add = [&](engine::Vec3 local, engine::Vec2 uv, const engine::Color& c) {
            const engine::Vec3 s = camera.worldToScreenPoint(engine::Vec3(world * engine::Vec4(local, 1)));
            vertices.push_back({{s.x, screenHeight_ - s.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, {uv.x, uv.y}});
            return s.z > camera.nearClipPlane;
        };
        SDL_Texture* texture = nullptr;
        bool visible = true;
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(item.renderer)) {
            if (!mesh->mesh || !mesh->mesh->valid()) continue;
            texture = textures_.get(mesh->sharedMaterial()->mainTexture);
            const engine::Mesh& m = *mesh->mesh;
            // Without UVs, every vertex samples the texture's corner at (0, 0).
            for (size_t i = 0; i < m.positions.size(); ++i)
                visible &= add(m.positions[i], m.hasUvs() ? m.uvs[i] : engine::Vec2(0), tint);
            indices.assign(m.triangles.begin(), m.triangles.end());
        } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(item.renderer)) {
            if (!sprite->sprite) continue;
            // Greying is done by choosing another texture, and only sprites do so; the mesh branch
            // above ignores this look.
            texture = look == engine::MaterialLook::Greyed ? textures_.greyed(*sprite->sprite)
                                                           : textures_.get(*sprite->sprite);
            // Sprite pictures are stored top row first; world y goes up.
            const float w = sprite->sprite->width / engine::SpriteRenderer::kPixelsPerUnit / 2;
            // Half sizes, because the sprite is centred on its object's origin.
            const float h = sprite->sprite->height / engine::SpriteRenderer::kPixelsPerUnit / 2;
            // A flip swaps texture coordinates and leaves the corners alone, so the outline stays
            // where it is.
            const float u0 = sprite->flipX ? 1.0f : 0.0f, u1 = 1 - u0;
            const float vTop = sprite->flipY ? 1.0f : 0.0f, vBottom = 1 - vTop;
            const engine::Color c{sprite->color.r * tint.r, sprite->color.g * tint.g, sprite->color.b * tint.b, sprite->color.a * tint.a};
            visible &= add({-w, -h, 0}, {u0, vBottom}, c);
            visible &= add({w, -h, 0}, {u1, vBottom}, c);
            visible &= add({w, h, 0}, {u1, vTop}, c);
            visible &= add({-w, h, 0}, {u0, vTop}, c);
            indices = {0, 1, 2, 0, 2, 3};
        }
        // Geometry reaching behind the camera would fold over the screen; the game has none.
        if (!visible || indices.empty()) continue;
        SDL_Texture* drawn = texture ? texture : textures_.white();
        // The blend mode belongs to the texture, which other items may share. It is put back after
        // the draw, or they would be added to the screen as well.
        if (look == engine::MaterialLook::Additive) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_ADD);
        drawGeometry(renderer_, log_, drawn, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        if (look == engine::MaterialLook::Additive) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
        // Counts one per mesh or sprite, however many triangles it has.
        ++quads_;
    }
}

// Draws the object's image, then its text, its effects and its children, so later ones cover
// earlier ones. The fade is passed by value and so stays within a subtree: 0.8 from above and a
// group at 0.5 give 0.4 here and below, while siblings still get 0.8.
void SceneRenderer::drawTree(const engine::Object& o, float alpha, float canvasScale) {
    if (!o.activeSelf()) return;
    if (auto* group = o.get<engine::CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    if (alpha <= 0) return;  // nothing below can show

    if (const auto* rect = o.get<engine::UiRect>()) {
        if (const auto* img = o.get<engine::UiImage>(); img && img->isActiveAndEnabled()) {
            const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
            // A painted texture wins over a sprite; with neither, the rect is filled with the
            // image's colour.
            SDL_Texture* tex = img->texture                                  ? textures_.get(img->texture)
                               : img->sprite && !img->sprite->file.empty() ? textures_.get(*img->sprite)
                                                                           : textures_.white();
            const SDL_Color colour{channel(img->color.r), channel(img->color.g), channel(img->color.b), channel(img->color.a * alpha)};
            if (tex && fill > 0 && colour.a > 0) {
                engine::Vec2 c[4];
                if (img->preserveAspect) {
                    // This rectangle is in the rect's own frame and can differ from the rect
                    // itself, so its corners go through the rect's matrix to follow its place,
                    // turn and scale.
                    const engine::Rect r = img->drawnRect();
                    const glm::mat4 m = rect->frameToScreen();
                    const engine::Vec2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
                    for (int i = 0; i < 4; ++i) c[i] = engine::Vec2(m * engine::Vec4(local[i], 0, 1));
                } else {
                    rect->screenCorners(c);
                }
                // The right corners move towards the left ones. With x from 100 to 300 and a fill
                // of 0.25, the right edge lands at 100 + 200 * 0.25 = 150. drawQuad() gets the
                // same 0.25 as its right u, so the picture is cut off and not squeezed.
                if (fill < 1) {
                    c[1] = c[0] + (c[1] - c[0]) * fill;
                    c[2] = c[3] + (c[2] - c[3]) * fill;
                }
                // A painted texture keeps row 0 at the bottom, where a sprite has its top row.
                if (img->texture) std::swap(c[0], c[3]), std::swap(c[1], c[2]);
                drawQuad(tex, c, fill, colour);
                if (img->bleed) drawBleed(tex, c, colour);
            }
        }
        if (const auto* text = o.get<engine::UiText>(); text && text->isActiveAndEnabled()) {
            // Only the fade is applied here. White leaves the pieces in the colours their textures
            // already hold.
            const SDL_Color colour{255, 255, 255, channel(text->color.a * alpha)};
            if (colour.a > 0) {
                // A member buffer, so its storage is reused from one text to the next.
                pieces_.clear();
                texts_.layout(*text, rect->localRect(), canvasScale, pieces_);
                const glm::mat4 m = rect->frameToScreen();
                for (const TextRenderer::Piece& p : pieces_) {
                    const engine::Rect& l = p.local;
                    const engine::Vec2 local[4] = {{l.x, l.y}, {l.x + l.width, l.y}, {l.x + l.width, l.y + l.height}, {l.x, l.y + l.height}};
                    engine::Vec2 c[4];
                    for (int i = 0; i < 4; ++i) c[i] = engine::Vec2(m * engine::Vec4(local[i], 0, 1));
                    drawQuad(p.texture, c, 1, colour);
                }
            }
        }
    }
    // Outside the rect test, so an object without a UiRect still shows its effects.
    drawUiEffects(o, alpha);
    for (const engine::Object* child : o.children()) drawTree(*child, alpha, canvasScale);
}

void SceneRenderer::drawUiEffects(const engine::Object& o, float alpha) {
    auto systems = o.getAll<engine::ParticleSystem>();
    auto trails = o.getAll<engine::TrailRenderer>();
    // drawTree() calls this for each object it draws, so those without effects leave before a view
    // is worked out.
    if (systems.empty() && trails.empty()) return;
    EffectRenderer::View view;
    if (!EffectRenderer::uiView(o, alpha, view)) return;
    for (auto* ps : systems)
        if (ps->isActiveAndEnabled()) quads_ += effects_.draw(*ps, view, screenHeight_);
    for (auto* trail : trails)
        if (trail->isActiveAndEnabled()) quads_ += effects_.draw(*trail, view, screenHeight_);
}

// Unlike the drawing walks this one doesn't test activeSelf(), which is how hidden panels get
// loaded. Painted textures are left out.
void SceneRenderer::warm(const engine::Object& o) {
    for (const engine::UiImage* img : o.getAll<engine::UiImage>())
        if (img->sprite && !img->sprite->file.empty()) textures_.get(*img->sprite);
    for (const engine::Object* child : o.children()) warm(*child);
}

void SceneRenderer::drawBleed(SDL_Texture* texture, const engine::Vec2 corners[4], SDL_Color colour) {
    // Backgrounds are never turned, so the picture's bounds are its rect. Each strip beside it, and
    // each corner beyond it, repeats the picture's edge texels (their centres, so filtering brings in
    // nothing from inside) up to the screen's edge.
    int tw = 0, th = 0;
    // The half-texel offsets below divide by this size, so without a valid one no strips are
    // drawn.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // Bounds are searched for because the caller may have swapped the corners, so corner 0 need
    // not be the lower left.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    const float hu = 0.5f / tw, hv = 0.5f / th;
    // Four lines make three columns: a picture from 200 to 1000 on a screen 1200 wide gives 0,
    // 200, 1000, 1200. The min and max keep the lines in order when the picture reaches past the
    // screen: an x0 of -50 gives -50 twice.
    const float xs[4] = {std::min(0.0f, x0), x0, x1, std::max(screenWidth_, x1)};
    const float ys[4] = {std::min(0.0f, y0), y0, y1, std::max(screenHeight_, y1)};
    // u across the columns and v down the rows (v = 0 is the picture's top row; y goes up).
    const float us[3][2] = {{hu, hu}, {0, 1}, {1 - hu, 1 - hu}};
    // Outer rows and columns have the same coordinate at both ends, which stretches one texel
    // across the strip. Row 0 is the lowest on the screen.
    const float vs[3][2] = {{1 - hv, 1 - hv}, {1, 0}, {hv, hv}};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            if (col == 1 && row == 1) continue;  // the picture itself
            // No gap on this side, so there is no strip to draw.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            const float u[4] = {us[col][0], us[col][1], us[col][1], us[col][0]};
            const float v[4] = {vs[row][0], vs[row][0], vs[row][1], vs[row][1]};
            const engine::Vec2 c[4] = {{xs[col], ys[row]}, {xs[col + 1], ys[row]}, {xs[col + 1], ys[row + 1]}, {xs[col], ys[row + 1]}};
            SDL_Vertex vertices[4];
            for (int i = 0; i < 4; ++i) vertices[i] = {{c[i].x, screenHeight_ - c[i].y}, colour, {u[i], v[i]}};
            static const int indices[6] = {0, 1, 2, 0, 2, 3};
            drawGeometry(renderer_, log_, texture, vertices, 4, indices, 6);
            ++quads_;
        }
}

void SceneRenderer::drawQuad(SDL_Texture* texture, const engine::Vec2 corners[4], float uRight, SDL_Color colour) {
    // Corners come counter-clockwise from the lower left on the runtime's screen (y up).
    const float u[4] = {0, uRight, uRight, 0};
    // SDL's v grows downwards, so the lower corners take 1.
    const float v[4] = {1, 1, 0, 0};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{corners[i].x, screenHeight_ - corners[i].y}, colour, {u[i], v[i]}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawGeometry(renderer_, log_, texture, vertices, 4, indices, 6);
    ++quads_;
}

}  // namespace window
