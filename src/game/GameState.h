#pragma once

// The seventeen states of the game loop.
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
    Paused,
    Help  // the help card, over the state it was opened from
};
}
