/*
 * Passes a chosen stage number to the game controller, starts its countdown and swaps this panel
 * for the game window.
 */
#include "games/game01/Game01_Main.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "games/game01/GameManager.hpp"

void Game01_Main::onFirstFrame() {
    if (GameManager* game = gamemanager.get()) game->StageRead();
}

void Game01_Main::Getbutton(int i) {
    GameManager* game = gamemanager.get();
    if (!game) return;
    // StartReady checks the letter list this number selects, so it must be set first.
    game->EntireStageNum = i;
    game->StartReady();
    if (engine::Object* w = GameWindow.get()) w->setActive(true);
    object().setActive(false);
}

HANGUL_REGISTER(Game01_Main) {
    type.field("gamemanager", &Game01_Main::gamemanager)
        .field("GameWindow", &Game01_Main::GameWindow)
        .op("Getbutton", &Game01_Main::Getbutton);
}
