#pragma once
// One character's voice. A character says one line at a time: a new line cuts the one it is saying,
// so an answer's reply comes at once and never sounds over the question, the greeting or the reminder
// it answers. Every line a character says, in the stories, the quizzes and the paintings, goes through
// its Speaker; each line keeps its own sound source.

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class Speaker : public engine::Component {
  public:
    // Plays `line` from its start, first stopping the line this character was saying.
    void Say(engine::AudioSource& line);
    // Whether `line` is the character's current line (the last it began, whether or not it still sounds).
    bool IsSaying(const engine::AudioSource& line) const;
    // Stops `line` if it is still the character's current line; a line already cut is left alone.
    void Hush(const engine::AudioSource& line);

  private:
    engine::Ref<engine::AudioSource> line_;
};
