#pragma once

// The eighteen states of the game loop.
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
    Help,  // the help card, over the state it was opened from
    BestGames  // the best games, opened from the options screen to watch one again
};
}
