#pragma once
// Plays one letter painting from start to end: the pen draws the letter's strokes by itself (the
// guide run), draws a stroke again as a hint, then waits while the child paints the letter with a
// finger; once enough of the letter is painted it ends painting, shows and speaks the ending and
// removes the painting from the scene. What happens when is the scene's list of steps (the painters'
// operations and flags differ from letter to letter); the pen's paths are the letter's strokes.
//
// The painting is an object template placed over a trace scene, so while it is up the scene's other
// canvases are hidden and take no touches; they come back as they were when it ends. Its camera and
// canvas keep its picture whole on every screen, and the scene under it is hidden (SceneCover).

#include <memory>
#include <string>
#include <vector>

#include "common/SceneCover.hpp"
#include "common/Speaker.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/UiText.hpp"
#include "trace/LetterPainter.hpp"
#include "trace/PaintStep.hpp"

class PictureNote;

class PaintDirector : public engine::Component {
  public:
    // The object carrying the painter (and its camera); steps without a target go to it.
    engine::Ref<engine::Object> painter;
    // The pens the guide and hint runs move.
    std::vector<engine::Ref<engine::Object>> pens;
    // Per stroke, the points of the pen's tip in the pens' parent's space, in drawing order.
    std::vector<std::vector<engine::Vec3>> strokes;
    // Where a pen stands from its tip, for a painter whose pen is drawn away from its tip.
    engine::Vec3 penLift{0, 0, 0};
    // Pen speed along a stroke, world units a second.
    float penSpeed = 2.5f;
    std::vector<PaintStep> steps;
    // The letter's own pixels: those of this texture with some alpha.
    std::shared_ptr<engine::Texture> letterMask;
    // Share of the letter's pixels that must be painted before the ending.
    float coverageGoal = 0.6f;
    // Texts and voices, one per language (Korean, English, Vietnamese).
    engine::Ref<engine::UiText> txtTitle;
    std::vector<std::shared_ptr<engine::Font>> fonts;
    std::vector<std::string> titles;
    std::vector<std::string> endings;
    std::vector<engine::Ref<engine::AudioSource>> sndIntro;
    std::vector<engine::Ref<engine::AudioSource>> sndEnding;
    // Who says the opening and the ending: a quick child's ending cuts the opening short.
    engine::Ref<Speaker> speaker;
    engine::Ref<engine::Object> objEnding;
    float endingTime = 3;
    // Our own canvas, which stays shown.
    engine::Ref<engine::Object> canvas;
    // The width of the world the painter's camera keeps in sight on any screen (the board and a
    // margin), world units.
    float stageWidth = 4.2f;
    // Says on screen when the finished painting could not be kept among the child's pictures.
    engine::Ref<PictureNote> pictureNote;

    // Set by code.
    int stepIndex = -1;
    // Share of the letter painted, as last counted.
    float coverage = 0;
    bool isFinished = false;

    void onEnable() override;
    void onFirstFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    // Counts how much of the letter the current working texture shows painted.
    float CountCoverage();
    // Ends the painting now and removes it.
    void EndPainting();
    // Keeps the painted letter among the child's pictures when the child painted it (a painting that
    // only demonstrates keeps nothing); false only when the disk refused it.
    bool KeepPainting();

    // "Op(true, 2, 0.5)" into its name and arguments; false when it is not of that shape.
    static bool ParseCall(const std::string& call, std::string& name, std::vector<engine::Value>& args);

  private:
    engine::Sequence Play();
    void Run(const PaintStep& step);
    void PlaceOnStroke(int pen, int stroke, float distance);
    float StrokeLength(int stroke) const;
    int Language() const;
    void ShowText(const std::vector<std::string>& texts);
    void Say(const std::vector<engine::Ref<engine::AudioSource>>& voices);
    SceneCover cover_;
};
