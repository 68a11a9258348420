#include "screens/OptionsInput.h"

#include "base/WrapAround.h"

namespace {

enum OptionLine {
    VolumeLine = 0, DamageLine, RadiusLine, FullscreenLine, ScaleLine, OutlinesLine, GuideLine, ControlLine, ReturnLine,
    ExitLine, BestGamesLine
};

// What the selected line is: the lines a screen leaves out (SCALE and
// OUTLINES, GUIDE) move those below them up; BEST GAMES moves EXIT down.
int lineAt(const MenuScreens& screens, int selection) {
    int line = selection;
    if (!screens.scaleAndOutlinesLines && line >= ScaleLine) line += 2;
    if (!screens.guideOption && line >= GuideLine) line += 1;
    // BEST GAMES stands between RETURN and EXIT.
    if (screens.bestGamesOption && line > ReturnLine) line = line == ExitLine ? BestGamesLine : ExitLine;
    return line;
}

// Left (step -1) or Right (step +1) on the selected line.
void adjustSetting(GameSettings& settings, int line, int step) {
    switch (line) {
    case VolumeLine: settings.volume = wrapAround(settings.volume + 10 * step, 110); break;
    case DamageLine: settings.damage = wrapAround(settings.damage + step, 21); break;
    case RadiusLine: settings.radius = wrapAround(settings.radius + step, 4); break;
    case FullscreenLine: settings.fullscreen = !settings.fullscreen; break;
    case ScaleLine: settings.wholeScale = !settings.wholeScale; break;
    case OutlinesLine: settings.outlines = !settings.outlines; break;
    case GuideLine: settings.guide = !settings.guide; break;
    default: break;
    }
}

} // namespace

OptionsOutcome handleOptionsEvent(MenuScreens& screens, GameInput& input, PadControl padPress) {
    // The keyboard's state is read, not the event's key: whatever the event,
    // the first of these keys that is held acts. A pad press holds its own key only.
    const auto isKeyPressed = [&](sf::Keyboard::Key key) { return menuKeyHeld(key, padPress, input); };
    if (isKeyPressed(sf::Keyboard::Up)) {
        screens.moveOptionsMarker(wrapAround(screens.optionsSelection - 1, screens.optionLineCount()));
    } else if (isKeyPressed(sf::Keyboard::Down)) {
        screens.moveOptionsMarker(wrapAround(screens.optionsSelection + 1, screens.optionLineCount()));
    } else if (isKeyPressed(sf::Keyboard::Left)) {
        adjustSetting(screens.settings, lineAt(screens, screens.optionsSelection), -1);
    } else if (isKeyPressed(sf::Keyboard::Right)) {
        adjustSetting(screens.settings, lineAt(screens, screens.optionsSelection), +1);
    } else if (isKeyPressed(sf::Keyboard::Return)) {
        const int chosen = lineAt(screens, screens.optionsSelection);
        // The table goes back to its line; every other line goes back to the top.
        if (chosen == BestGamesLine) return OptionsOutcome::OpenBestGames;
        screens.moveOptionsMarker(VolumeLine);
        if (chosen == ControlLine) return OptionsOutcome::OpenControls;
        if (chosen == ReturnLine) return OptionsOutcome::ApplyAndPlay;
        if (chosen == ExitLine) return OptionsOutcome::Exit;
    }
    return OptionsOutcome::Stay;
}
