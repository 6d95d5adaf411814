#pragma once
// The story content of the two question stories: it lays out each round's letter cards, judges the
// child's answer and tells the question controller what follows (a reply, a "not that one", the
// next round), and answers by itself once the controller's auto-answer dialog has played.
// With GameController_000_c1_game1 (`quizLoop`) it takes the touches on the cards itself; with
// GameController_e000_w1_game1 (`quizTwin`) the controller takes the touch (the cards are tagged
// "TargetPoint") and the quiz judges the object it hit.

#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "story/GameController_000_c1_game1.hpp"
#include "story/GameController_e000_w1_game1.hpp"

class StoryQuiz : public engine::Component {
  public:
    engine::Ref<GameController_000_c1_game1> quizLoop;
    engine::Ref<GameController_e000_w1_game1> quizTwin;
    engine::Ref<engine::Camera> GameCamera;
    // Per round: the object holding its cards, and the right card.
    std::vector<engine::Ref<engine::Object>> rounds;
    std::vector<engine::Ref<engine::Object>> rightCards;
    engine::Ref<engine::Object> effectSelected;
    engine::Ref<engine::AudioSource> sndWrong;
    // The round on the table, and whether it has been answered.
    int roundIndex = -1;
    bool isAnswered = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // A card of the current round was chosen (by the child or by the auto-answer).
    void Choose(engine::Object& card);

  private:
    void LoopFrame(GameController_000_c1_game1& quiz);
    void TwinFrame(GameController_e000_w1_game1& quiz);
    void ShowRound(int index);
    void Stamp(engine::Object& card);
    engine::Object* CardOfRound(engine::Object* hit) const;
    engine::Object* RightCard() const;
    // Plays the card's name, if it carries one; the seconds the next line should wait for it.
    float SayName(engine::Object& card);
    static constexpr float kAfterName = 0.1f;
    bool wasMove_ = false;
    double reopenAfter_ = 0;  // game time before which "not that one" has not begun
    bool asked_ = false;
    bool reopen_ = false;
    bool closing_ = false;
};
