/*
 * Plays a letter scene as a script. The Play sequence walks through the steps: each may set a pen
 * on a stroke, write a flag on the painter or call one of its operations, move the pen along,
 * wait, and hold until enough of the letter is painted. The director never inks anything itself;
 * it moves the pen, which the painter follows during a run, and measures progress by reading the
 * painter's working texture. After the last step it shows the ending, keeps the picture, records
 * the progress and destroys its own object.
 */
#include "trace/PaintDirector.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/Language.hpp"
#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "shell/ProgressRecorder.hpp"
#include "pictures/KeptPicture.hpp"
#include "pictures/PictureNote.hpp"

using engine::log;

namespace {

// The casts are needed because isspace is undefined for a negative char. A text of blanks only
// gives an empty string.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

}  // namespace

// Reads a call such as "ChangeColor(2)" into the name ChangeColor and one argument, 2; a bare name
// is a call without arguments. Arguments are true, false or finite numbers, and numbers are passed
// on as double. On failure args may still hold those read before the bad one.
bool PaintDirector::ParseCall(const std::string& call, std::string& name, std::vector<engine::Value>& args) {
    args.clear();
    const std::string text = Trim(call);
    const size_t open = text.find('(');
    if (open == std::string::npos) {
        name = Trim(text);
        return !name.empty();
    }
    if (text.back() != ')') return false;
    name = Trim(text.substr(0, open));
    const std::string inside = Trim(text.substr(open + 1, text.size() - open - 2));
    if (name.empty()) return false;
    if (inside.empty()) return true;
    size_t start = 0;
    // The test is <= so that a trailing comma is refused: in "1," the second round starts at 2,
    // the text's size, and finds an empty argument. After a last argument without a comma, start
    // is already past the size.
    while (start <= inside.size()) {
        size_t comma = inside.find(',', start);
        if (comma == std::string::npos) comma = inside.size();
        const std::string arg = Trim(inside.substr(start, comma - start));
        if (arg == "true" || arg == "false") {
            args.emplace_back(arg == "true");
        } else {
            char* end = nullptr;
            const double n = std::strtod(arg.c_str(), &end);
            // strtod stops at the first character it cannot use, so "2x" is caught by the end
            // test; it also accepts "inf" and "nan", which isfinite refuses.
            if (arg.empty() || end != arg.c_str() + arg.size() || !std::isfinite(n)) return false;
            args.emplace_back(n);
        }
        start = comma + 1;
    }
    return true;
}

// The view is fitted before the cover is hidden, so it does not wait for the first late frame.
void PaintDirector::onEnable() {
    onLateFrame();
    cover_.Hide(runtime(), object());
}

void PaintDirector::onDisable() { cover_.Show(); }

// Every frame, as the window may change its shape at any time.
void PaintDirector::onLateFrame() {
    SceneCover::Fit(runtime().app(), painter.component<engine::Camera>(), canvas.component<engine::CanvasScaler>(), stageWidth);
}

void PaintDirector::onFirstFrame() {
    ShowText(titles);
    engine::show(objEnding, false);
    startSequence("Play", Play());
}

int PaintDirector::Language() const {
    // The language the logo saved from the device's.
    return numberOf(languageOf(runtime().prefs().getInt("Language")));
}

// A language without a text leaves the title as it is, and one without a font keeps the font
// already set.
void PaintDirector::ShowText(const std::vector<std::string>& texts) {
    const size_t language = static_cast<size_t>(Language());
    engine::UiText* title = txtTitle.get();
    if (!title || language >= texts.size()) return;
    title->text = texts[language];
    if (language < fonts.size() && fonts[language]) title->font = fonts[language];
}

void PaintDirector::Say(const std::vector<engine::Ref<engine::AudioSource>>& voices) {
    const size_t language = static_cast<size_t>(Language());
    if (language < voices.size())
        if (engine::AudioSource* voice = voices[language].get()) {
            if (Speaker* who = speaker.get())
                who->Say(*voice);
            else
                voice->Play();
        }
}

engine::Sequence PaintDirector::Play() {
    // The painters clear their flags at their own first frame: the script starts after it.
    co_await nextFrame();
    Say(sndIntro);
    for (stepIndex = 0; stepIndex < static_cast<int>(steps.size()); ++stepIndex) {
        // A copy, so the step stays valid across the waits below whatever happens to the list.
        const PaintStep step = steps[static_cast<size_t>(stepIndex)];
        // The pen must stand at the stroke's start before Run, which may start a guide run;
        // otherwise the ink could begin at the pen's former place.
        if (step.stroke >= 0) PlaceOnStroke(step.pen, step.stroke, 0);
        Run(step);
        if (step.stroke >= 0) {
            const float length = StrokeLength(step.stroke) * std::clamp(step.part, 0.0f, 1.0f);
            float travelled = 0;
            // penSpeed must be above 0 or this loop does not end. The min lands the pen exactly on
            // the end: with a length of 2, a step of 0.2 from 1.9 gives 2, not 2.1.
            while (travelled < length) {
                co_await nextFrame();
                travelled = std::min(length, travelled + penSpeed * runtime().time().deltaTime);
                PlaceOnStroke(step.pen, step.stroke, travelled);
            }
            // The pen rests on the stroke's end for one frame, so the end is inked too.
            co_await nextFrame();
        }
        if (step.wait > 0) co_await wait(step.wait);
        if (step.paint) {
            coverage = CountCoverage();
            // Counting reads the whole surface, so it is repeated only when the finger lifts. A
            // goal of 0 or less passes at once, and one above 1 can never be reached. Without a
            // mask the count is 0, so a positive goal holds the script here.
            while (coverage < coverageGoal) {
                co_await nextFrame();
                if (TouchControl::IsTouchUp()) {
                    coverage = CountCoverage();
                    log("PaintDirector :: coverage=" + std::to_string(static_cast<int>(coverage * 100)) + "%");
                }
            }
            log("PaintDirector :: letter painted");
        }
    }
    stepIndex = -1;
    // Counted afresh, since a script without a paint step has no count yet and later steps may
    // have added ink.
    coverage = CountCoverage();
    ShowText(endings);
    engine::show(objEnding, true);
    Say(sndEnding);
    log("PaintDirector :: ending coverage=" + std::to_string(static_cast<int>(coverage * 100)) + "%");
    const bool kept = KeepPainting();
    // The note about a picture that could not be kept is read before the painting goes.
    const PictureNote* note = pictureNote.get();
    // With an endingTime of 3 and a showTime of 5, a picture that was not kept holds the ending
    // for 5 seconds.
    co_await wait(kept || !note ? endingTime : std::max(endingTime, note->showTime));
    ProgressRecorder::current().PaintingFinished(object().name());
    EndPainting();
}

// The flag is written before the operation is called, so the operation already sees its new value.
// A step without a target of its own acts on the painter.
void PaintDirector::Run(const PaintStep& step) {
    engine::Object* target = step.target ? step.target.get() : painter.get();
    if (!target) {
        log("PaintDirector :: step " + std::to_string(stepIndex) + " has no painter");
        return;
    }
    if (!step.set.empty()) {
        bool written = false;
        for (const auto& c : target->components()) {
            const engine::TypeInfo* type = c->typeInfo();
            if (const engine::FieldInfo* field = type ? type->field(step.set) : nullptr) {
                std::string error;
                written = field->set(c.get(), engine::Value(step.value), engine::runtimeDecodeContext(), error);
                // The painter comes first on its object; a demonstration painter beside it has the
                // same flags and is reached through its own calls.
                break;
            }
        }
        if (!written) log("PaintDirector :: no flag " + step.set);
    }
    if (!step.op.empty()) {
        std::string name;
        std::vector<engine::Value> args;
        if (!ParseCall(step.op, name, args)) {
            log("PaintDirector :: cannot read the call " + step.op);
        } else if (engine::sendMessage(*target, name, args) == 0) {
            log("PaintDirector :: no receiver for " + step.op);
        }
    }
}

// The index must not be negative, which Play checks before calling. An index past the list, or a
// stroke of one point, has length 0.
float PaintDirector::StrokeLength(int stroke) const {
    if (stroke >= static_cast<int>(strokes.size())) return 0;
    const auto& points = strokes[static_cast<size_t>(stroke)];
    float length = 0;
    for (size_t k = 1; k < points.size(); ++k) length += glm::distance(points[k], points[k - 1]);
    return length;
}

// Walks the stroke piece by piece, taking each length off the distance. With points at 0, 3 and 7
// on a straight line, a distance of 5 leaves 2 after the first piece, which is halfway along the
// second. A distance past the end, even by rounding, leaves the pen on the last point.
void PaintDirector::PlaceOnStroke(int pen, int stroke, float distance) {
    engine::Object* p = pen >= 0 && pen < static_cast<int>(pens.size()) ? pens[static_cast<size_t>(pen)].get() : nullptr;
    if (!p || stroke >= static_cast<int>(strokes.size()) || strokes[static_cast<size_t>(stroke)].empty()) return;
    const auto& points = strokes[static_cast<size_t>(stroke)];
    engine::Vec3 at = points.back();
    for (size_t k = 1; k < points.size(); ++k) {
        const float piece = glm::distance(points[k], points[k - 1]);
        if (distance <= piece) {
            // Two equal points in a row make a piece of length 0, which must not be divided by.
            at = piece > 0 ? points[k - 1] + (points[k] - points[k - 1]) * (distance / piece) : points[k];
            break;
        }
        distance -= piece;
    }
    if (points.size() == 1) at = points[0];
    // The position is local, so the strokes and penLift are measured in the space of the pen's
    // parent.
    p->transform().localPosition = at + penLift;
}

float PaintDirector::CountCoverage() {
    LetterPainter* painting = painter.component<LetterPainter>();
    const engine::Texture* used = painting ? painting->baseTexture_Tex_Used.get() : nullptr;
    const engine::Texture* mask = letterMask.get();
    if (!used || !mask || !used->hasPixels() || !mask->hasPixels()) return 0;
    // The mask may be drawn at another size than the surface: sample it at the same place.
    long letter = 0, painted = 0;
    for (int y = 0; y < used->height(); ++y)
        for (int x = 0; x < used->width(); ++x) {
            // Rounding down keeps the sample inside the mask: on a surface 512 wide with a mask
            // 256 wide, x = 511 reads column 255.
            const int mx = x * mask->width() / used->width();
            const int my = y * mask->height() / used->height();
            if (mask->getPixel(mx, my).a <= 0.1f) continue;
            ++letter;
            // Only alpha is tested, so ink of any colour counts.
            if (used->getPixel(x, y).a > 0.5f) ++painted;
        }
    return letter > 0 ? static_cast<float>(painted) / static_cast<float>(letter) : 0;
}

// True also means there was nothing to keep: no step let the child paint, or the painter has no
// pixels. Only a failed Keep gives false, which lengthens the ending in Play.
bool PaintDirector::KeepPainting() {
    if (std::none_of(steps.begin(), steps.end(), [](const PaintStep& step) { return step.paint; })) return true;
    LetterPainter* painting = painter.component<LetterPainter>();
    const engine::Texture* painted = painting ? painting->baseTexture_Tex_Used.get() : nullptr;
    if (!painted || !painted->hasPixels()) return true;
    return KeptPicture::Keep(KeptPicture::OnPaper(*painted), pictureNote.get());
}

// Can also be called by name while the script is still running; the picture is then not kept and
// no progress is recorded, as Play does both. The isFinished test makes a second call do nothing,
// and stopping the sequences keeps Play from going on after the end.
void PaintDirector::EndPainting() {
    if (isFinished) return;
    isFinished = true;
    stopAllSequences();
    log("PaintDirector :: " + object().name() + " ends");
    cover_.Show();
    runtime().destroy(object());
}

HANGUL_REGISTER(PaintDirector) {
    using T = PaintDirector;
    type.field("painter", &T::painter)
        .field("pens", &T::pens)
        .field("strokes", &T::strokes)
        .field("penLift", &T::penLift)
        .field("penSpeed", &T::penSpeed)
        .field("steps", &T::steps)
        .field("letterMask", &T::letterMask)
        .field("coverageGoal", &T::coverageGoal)
        .field("txtTitle", &T::txtTitle)
        .field("fonts", &T::fonts)
        .field("titles", &T::titles)
        .field("endings", &T::endings)
        .field("sndIntro", &T::sndIntro)
        .field("sndEnding", &T::sndEnding)
        .field("speaker", &T::speaker)
        .field("objEnding", &T::objEnding)
        .field("endingTime", &T::endingTime)
        .field("pictureNote", &T::pictureNote)
        .field("canvas", &T::canvas)
        .field("stageWidth", &T::stageWidth)
        .field("stepIndex", &T::stepIndex)
        .field("coverage", &T::coverage)
        .field("isFinished", &T::isFinished)
        .op("CountCoverage", &T::CountCoverage)
        .op("EndPainting", &T::EndPainting);
}
