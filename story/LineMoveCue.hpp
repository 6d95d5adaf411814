#pragma once
// What a line-move story does between its dialogs, as its author lays it out: the opening, then,
// once the show on the lines has had its time, the question with its answers to touch and the
// resting hand beside them. A right answer gets the reply and then the closing; a wrong one a gentle
// "look again", and the question stands. A child who does nothing hears the controller's reminder
// every 10 s and, after `autoHintTime`, the hand glides to the right answer and touches it for them.
// It also keeps the story's camera matched to the story's canvas on every screen shape.

#include <vector>

#include "engine/core/Component.hpp"

class LineMoveStory;

class LineMoveCue : public engine::Component {
  public:
    engine::Ref<engine::Object> controller;
    engine::Ref<engine::Object> storyCamera;
    // The things to touch (each with a box collider), hidden until the question.
    std::vector<engine::Ref<engine::Object>> answers;
    int rightAnswer = 0;
    // The hand hint (a MoveTouchHand whose target is the right answer).
    engine::Ref<engine::Object> hand;
    float startDelay = 0.5f;
    // From the opening to the question: the time the show on the lines takes.
    float questionTime = 10;
    float autoHintTime = 25;
    float endDelay = 0.5f;

    float idleTime = 0;
    bool isAsking = false;
    bool isAnswered = false;
    bool isAutoHint = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

    void Answer(int index);
    // The hand has touched the right answer for the child.
    void EndAutoMoveHand();

  private:
    LineMoveStory* Controller() const;
    void FitCamera();
    void Ask();
    engine::Sequence PlayStory();
    engine::Sequence CloseStory(float reply);
    static constexpr float kAfterName = 0.1f;  // a breath between a card's name and the reply
    int TouchedAnswer();
};
