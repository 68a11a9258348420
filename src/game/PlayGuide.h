#pragma once

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

#include "actors/GuideMarks.h"
#include "city/HeroRoute.h"
#include "overlay/GuideSigns.h"

class CityMap;
class Player;
class Hostage;

// The guide in play: the route the hero can take to the waiting hostage, or
// out of the city with the hostage that follows, its next cells marked, the
// hostage's height said, and the way to the gate said at a mission's start.
// It works the route out again only when the hero's cell, the hostage's cell
// or the target changes.
class PlayGuide {
public:
    // How long the line about the gate shows at a mission's start.
    static constexpr int kGateLineFrames = 50;

    PlayGuide(const CityMap& city, const sf::Font& font, float scale);

    // A mission starts: the line about the gate shows again.
    void missionStarted() { framesOfMission = 0; }
    // After the movers' moves of a frame of play.
    void update(const CityMap& city, const Player& hero, const Hostage& hostage);
    // The signs over the play area, after the city is drawn in `target`'s play view.
    void drawSigns(sf::RenderTarget& target, const CityMap& city, const Player& hero, const Hostage& hostage);

    // The route's cells from the hero's cell on; empty when there is none.
    const std::vector<RouteCell>& route() const { return path; }
    GuideMarks& marks() { return cellMarks; }
    // How many routes were worked out.
    int searches() const { return searchCount; }
    // The cell the hero last stood on solid ground in, the route's start.
    sf::Vector3i heroCell() const { return from; }
    const RouteTarget& target() const { return goal; }
    // The way to the gate as the hero faces (0 ahead, 1 left, 2 behind, 3
    // right) and on the screen, in the city as shown.
    static int gateWay(const CityMap& city, const Player& hero, std::string& screenWay);
    bool gateLineShowing() const { return framesOfMission < kGateLineFrames; }
    // Leading, the marks wait (and "WAIT" shows) while the hostage catches up.
    bool waitingForHostage() const { return waiting; }

private:
    HeroRouteSearch search;
    GuideMarks cellMarks;
    GuideSigns signs;
    std::vector<RouteCell> path;
    RouteTarget goal;
    sf::Vector3i from{-1, -1, -1};
    int view = -1;
    bool haveTarget = false;
    int searchCount = 0;
    // Leading: the hero waits for the hostage to catch up.
    bool waiting = false;
    int stillFrames = 0;
    sf::Vector3i lastHostageCell;
    int framesOfMission = 0;
};
