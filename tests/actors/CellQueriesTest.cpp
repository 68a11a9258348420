// Who stands in a cell, and a landing on the ants of a cell: the city's two
// questions about movers, asked of a cell crowded in different ways.
#include <vector>

#include "ActorWorld.h"

namespace {

constexpr int X = 70, Y = 70;  // open ground of the course

TEST_F(ActorTest, OccupantOfACellAndAntsHitInIt) {
    struct Occupancy {
        const char* name;
        bool hero, hostage;
        int grenadePhase;            // -1: not in the cell
        std::vector<int> antStates;  // the ants in the cell
        int expected;
    };
    const int none = -1;
    const Occupancy cases[] = {
        {"nobody", false, false, none, {}, Occupant::Nobody},
        {"hero before an ant", true, false, none, {AntState::Moving}, Occupant::Hero},
        {"hostage before the grenade", false, true, GrenadePhase::Flying, {}, Occupant::Hostage},
        {"grenade in the hand is not in the city", false, false, GrenadePhase::Ready, {}, Occupant::Nobody},
        {"grenade in the hand, hero's cell", true, false, GrenadePhase::Ready, {}, Occupant::Hero},
        {"grenade before an ant", false, false, GrenadePhase::Exploding, {AntState::Moving}, Occupant::Grenade},
        {"blasted ants are gone", false, false, none, {AntState::Blasted, AntState::BlastedCounted}, Occupant::Nobody},
        {"a live ant behind a blasted one", false, false, none, {AntState::Blasted, AntState::Thinking}, Occupant::Ant},
        {"a stomped ant is still there", false, false, none, {AntState::StompedCounted}, Occupant::Ant},
    };
    for (const Occupancy& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        if (c.hero) place(hero, X, Y, 1);
        if (c.hostage) place(hostage, X, Y, 1);
        if (c.grenadePhase != none) {
            place(grenade, X, Y, 1);
            grenade.phase = c.grenadePhase;
        }
        for (int state : c.antStates) addAnt(X, Y).state = state;
        EXPECT_EQ(roster.occupantAt(X, Y, 1), c.expected);
        EXPECT_EQ(roster.occupantAt(X + 1, Y, 1), Occupant::Nobody);
    }

    // A landing hits every ant of the cell that is not yet paralysed or shot.
    resetMovers();
    const std::vector<std::pair<int, int>> hits = {
        {AntState::Moving, AntState::Stomped},          {AntState::Thinking, AntState::Stomped},
        {AntState::Turning, AntState::Stomped},         {AntState::StompedCounted, AntState::StompedCounted},
        {AntState::Blasted, AntState::Blasted},         {AntState::BlastedCounted, AntState::BlastedCounted},
        {AntState::Moving, AntState::Stomped},
    };
    for (const auto& hit : hits) addAnt(X, Y).state = hit.first;
    Ant& neighbour = addAnt(X + 1, Y);
    roster.hitAntsAt(X, Y, 2);  // the level above the ants: nobody there
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(ants[i].state, hits[i].first) << "ant " << i;
    roster.hitAntsAt(X, Y, 1);
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(ants[i].state, hits[i].second) << "ant " << i;
    EXPECT_EQ(neighbour.state, AntState::Moving);
}

}  // namespace
