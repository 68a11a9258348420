/*
 * Plays a recorded game in the waiting game's window while the viewer steers it. start() loads the
 * recording and builds the replayed game, whose frame-drawn callback keeps a copy of the picture
 * and lays the banner over it. Each frame() call then reads the viewer's events and either shows
 * the kept copy, when paused, or moves the replay on. Afterwards takeEventsForTheGame() yields
 * what the waiting game must still hear.
 */
#include "main/BestGameWatch.h"

#include <filesystem>

#include "base/AssetFile.h"
#include "base/Report.h"
#include "game/GameState.h"
#include "game/Letterbox.h"
#include "main/ReplayedGame.h"

namespace {

sf::Event eventOf(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}

}  // namespace

BestGameWatch::BestGameWatch(AssetStore& assets, sf::RenderWindow& window, GameInput viewer)
    : assets(assets), window(window), viewer(std::move(viewer)) {}

// Defined here, where ReplayedGame is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
BestGameWatch::~BestGameWatch() = default;

bool BestGameWatch::start(const std::string& recording, const std::string& version, std::string& problem) {
    path = recording;
    std::string error;
    auto refuse = [&](const std::string& shown, const std::string& why) {
        reportProblem(path + ": " + why + "; not played back");
        problem = shown;
        return false;
    };
    if (!isRegularAssetFile("fonts/zxspectr.ttf") || !font.loadFromFile("fonts/zxspectr.ttf"))
        return refuse("CANNOT PLAY IT BACK: NO FONT", "the font cannot be loaded");
    if (!loadSession(path, session, error)) {
        // With an error code exists() does not throw; a lookup that fails counts as missing.
        std::error_code ignored;
        const bool missing = !std::filesystem::exists(path, ignored);
        return refuse(missing ? "CANNOT PLAY IT BACK: FILE MISSING" : "CANNOT PLAY IT BACK: FILE DAMAGED", error);
    }
    if (session.header.gameVersion != version)
        return refuse("CANNOT PLAY IT BACK: OTHER VERSION",
                      "recorded by version " + session.header.gameVersion + " of the game, this is " + version);
    banner = std::make_unique<PlaybackBanner>(font);
    played = std::make_unique<ReplayedGame>(session, assets, true, &window);
    played->game().onFrameDrawn([this] { overFrame(); });
    if (!played->start(false, false)) return refuse("CANNOT PLAY IT BACK: NO FONT", "the font cannot be loaded");
    return true;
}

long BestGameWatch::shownFrame() const { return played ? played->frame() : 0; }

bool BestGameWatch::frame() {
    if (over || !played) return false;
    sf::Event event;
    while (viewer.pollEvent(event)) {
        pad.read(event);
        // One event can change several controls, so A's held state is taken from each change in
        // turn, the last one counting.
        for (int k = 0; k < pad.last().count; ++k) {
            const PadChange& change = pad.last().changes[static_cast<std::size_t>(k)];
            if (change.control == PadControl::A) padAHeld = change.pressed;
        }
        const PadControl padPress = pad.last().press();
        switch (event.type) {
            case sf::Event::Closed:
                // Closing concerns the waiting game too, so the event is kept for it; Escape and
                // the pad's B end the playback alone.
                forTheGame.push_back(event);
                over = true;
                break;
            case sf::Event::LostFocus: focused = false; break;
            case sf::Event::GainedFocus: focused = true; break;
            case sf::Event::KeyPressed:
                if (event.key.code == sf::Keyboard::Escape) over = true;
                if (event.key.code == sf::Keyboard::P) pausedNow = !pausedNow;
                break;
            default:
                if (padPress == PadControl::B) over = true;
                if (padPress == PadControl::Start || padPress == PadControl::Back) pausedNow = !pausedNow;
                break;
        }
    }
    if (over) return false;
    // Away from the window no key counts as held.
    fastNow = focused && (padAHeld || viewer.isKeyPressed(sf::Keyboard::Space));
    if (pausedNow) {
        showFrozen();
        return true;
    }
    Game& game = played->game();
    const int rules = fastNow ? kFastFrames : 1;
    // While fast, frames 1 to 7 of a batch run undrawn and the 8th is drawn. The loop stops early
    // if the game ends within the batch.
    for (int k = 1; k <= rules && !over; ++k) {
        // Only the last frame of the batch is drawn: unseen frames end alike.
        game.setDrawing(k == rules);
        if (!played->playFrame() || game.state() == GameState::TimeUpWait) over = true;
    }
    const SessionReplay& replay = played->replay();
    // Of the ways to end, only a divergence sets the line that problem() returns.
    if (replay.stop() == SessionReplay::Stop::Diverged) {
        reportProblem(path + ": " + replay.stopReason() + "; the playback stopped");
        stopProblem = "PLAYBACK STOPPED: RECORDING DAMAGED";
    }
    return !over;
}

sf::View BestGameWatch::pictureView() const {
    sf::View picture(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
    // In a 1280 x 720 window the picture is 960 x 720 and starts at 160, so the viewport is 0.125,
    // 0, 0.75, 1.
    picture.setViewport(letterboxed(sf::FloatRect(0.f, 0.f, 1.f, 1.f), window.getSize()));
    return picture;
}

void BestGameWatch::overFrame() {
    const sf::Vector2u size = window.getSize();
    // The texture must be as large as the window for update() to copy it, so it is made anew after
    // a resize. The copy is taken before the banner is drawn, which lets the paused view put its
    // own banner on the same picture.
    if (frozen.getSize() != size) frozen.create(size.x, size.y);
    frozen.update(window);
    window.setView(pictureView());
    banner->draw(window, false, fastNow);
}

void BestGameWatch::showFrozen() {
    const sf::Vector2u size = window.getSize();
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    window.clear(sf::Color::Black);
    // After a resize during the pause the kept picture no longer fits, and only the banner shows
    // on black.
    if (frozen.getSize() == size) window.draw(sf::Sprite(frozen));
    window.setView(pictureView());
    banner->draw(window, true, false);
    window.display();
}

std::vector<sf::Event> BestGameWatch::takeEventsForTheGame() {
    std::vector<sf::Event> events = std::move(forTheGame);
    // A moved-from vector has no promised content; clearing it makes sure the events are given
    // once.
    forTheGame.clear();
    // The focus as it is now: the waiting game saw none of its changes.
    events.insert(events.begin(), eventOf(focused ? sf::Event::GainedFocus : sf::Event::LostFocus));
    return events;
}
