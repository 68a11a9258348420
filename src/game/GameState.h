#pragma once

// The sixteen states of the game loop.
namespace GameState {
enum Value : int {
    Intro = 0,
    ChooseHero,
    Story,
    StoryWait,
    Playing,
    TryAgain,
    Rescued,
    ScoreCard,
    ScoreCardWait,
    Options,
    Controls,
    TimeUp,
    TimeUpWait,
    Caught,
    HostageFound,
    Paused
};
}
