/*
 * Builds a full page of text once, at construction, by moving a running y down the card and adding
 * one text object per heading and line. Lines that name keys are left blank then, and their
 * indexes are remembered. Each draw fills those blanks from the bindings it is given before
 * painting, so a rebound key shows at once. Reading the card back as a string sorts the same text
 * objects by position, and thus gives the key names of the latest draw.
 */
#include "screens/HelpCard.h"

#include <algorithm>

#include "base/KeyName.h"
#include "base/ShapeSetup.h"

namespace {

const sf::Color black(0, 0, 0, 255);
const sf::Color grey(192, 192, 192, 255);
const sf::Color darkBlue(48, 48, 144, 255);

// Headings in the font's full size in a column of their own, beside what they
// head at the font's own 8 x 8 pixels: the card holds a page of text in the
// 640 x 480 picture.
constexpr int kLarge = 16;
constexpr int kSmall = 8;
constexpr float kLeft = 40.f;
constexpr float kTextLeft = 128.f;  // past the widest heading, five large letters
// The page just fits: 20 lines before the keys, 8 grid rows, 3 notes and 3 pad lines at 10 each,
// with 7 gaps of 6 between, put the last line at y 426. It ends at 434, and the foot bar starts at
// 440, so one more line would run into the bar.
constexpr float kTop = 54.f;
constexpr float kLineStep = 10.f;
constexpr float kSectionGap = 6.f;

struct Section {
    const char* heading;
    std::vector<const char*> lines;
};

// Each line at most 59 letters: the room beside the headings.
const Section kBefore[] = {
    {"GOAL",
     {"Find the hostage. It waits on the ground or up on a roof.",
      "Come within two cells of it on its level, and it follows",
      "you. Lead it out through the gate in the south wall, where",
      "you came in, before TIME runs out."}},
    {"CLIMB",
     {"The hero climbs one block at a time: walking and jumping",
      "together (FORWARD and JUMP) lands on a block one level up.",
      "A higher roof needs a step of blocks, one level each."}},
    {"WAY",
     {"The guide marks the way to the hostage and out of the city;",
      "turn it off on the options screen (Escape): GUIDE. The",
      "ground beyond the city wall wraps round to the other side."}},
    {"SCAN",
     {"The SCAN bar flashes green at each step that takes you",
      "nearer the waiting hostage, east-west or north-south. It",
      "says nothing of height: the hostage may be on a roof above."}},
    {"EATEN",
     {"Bitten too often, you or the hostage are eaten: the mission",
      "starts again, the clock running on, and the hostage",
      "waits somewhere else."}},
    {"SCORE",
     {"A rescue scores the seconds left plus 10 for each ant",
      "paralysed in that attempt (jump on it, or throw a grenade).",
      "The next mission has five more ants. When TIME runs out,",
      "the game is over."}},
};

// A key of the grid: a bindable action, or a key the game keeps for itself.
// Actions are named as the controls screen names them, a plain word beside.
struct KeyCell {
    // Must not be null, since writeKeyLines makes a std::string of it; an empty label leaves the
    // cell blank.
    const char* label;
    int action;  // -1: `fixedKey`
    const char* fixedKey;
};

constexpr int kColumns = 2;
// Each column of kKeyGrid must spell out this many cells: one left out would be zero-filled and
// hold a null label.
constexpr int kRows = 8;
// At 8 pixels a letter the label takes 120 of these, which leaves room for a key name of 14
// letters before the second column starts.
constexpr float kColumnStep = 236.f;
// One more than the longest labels, such as FORWARD (WALK) with 14 letters, so a space always
// parts label and key name.
constexpr std::size_t kLabelWidth = 15;

// Column by column, as the controls screen's rows run.
const KeyCell kKeyGrid[kColumns][kRows] = {
    {{"FORWARD (WALK)", Action::Forward, ""},
     {"RIGHT (TURN)", Action::Right, ""},
     {"LEFT (TURN)", Action::Left, ""},
     {"JUMP", Action::Jump, ""},
     {"CAM0 (VIEW 1)", Action::ShowView1, ""},
     {"CAM1 (VIEW 2)", Action::ShowView2, ""},
     {"CAM2 (VIEW 3)", Action::ShowView3, ""},
     {"CAM3 (VIEW 4)", Action::ShowView4, ""}},
    {{"GRA0 (THROW 1)", Action::ThrowShortest, ""},
     {"GRA1 (THROW 2)", Action::ThrowShort, ""},
     {"GRA2 (THROW 3)", Action::ThrowLong, ""},
     {"GRA3 (THROW 4)", Action::ThrowLongest, ""},
     {"PAUSE", Action::Pause, ""},
     {"OPTIONS", -1, "ESCAPE"},
     {"HELP", -1, "F1"},
     {"", -1, ""}},
};

const std::vector<const char*> kKeyNotes = {"CAM turns the city when a wall hides the way; GRA0 is the",
                                            "shortest throw."};
// After the pause key's name.
const char* const kClockNote = " and ESCAPE stop the clock, and so does this card.";

const Section kPad = {"PAD",
                      {"Stick or D-pad: up walks, left and right turn. A jumps.",
                       "X throws short, Y long. Start: options. Back: pause.",
                       "Menus: the stick as the arrow keys, A as Return, B cancels."}};

}  // namespace

HelpCard::HelpCard(const sf::Font& gameFont) : font(&gameFont) {
    // The panel of the other menu screens, widened to hold a page.
    setRect(background, 640, 480, sf::Color(0, 192, 192, 255), 0, 0);
    setRect(outerFrame, 608, 456, sf::Color(192, 0, 192, 255), 16, 12);
    setRect(innerFrame, 592, 440, sf::Color(192, 192, 0, 255), 24, 20);
    setRect(titleBar, 256, 20, black, 192, 26);
    setText(title, gameFont, "**** HELP ****", kLarge, grey, 208, 28);

    float y = kTop;
    // Leaves y where it is, so the first line added after a heading stands level with it.
    auto heading = [&](const char* text) {
        headings.emplace_back();
        setText(headings.back(), gameFont, text, kLarge, darkBlue, kLeft, y);
    };
    auto line = [&](const std::string& text, float x) {
        lines.emplace_back();
        setText(lines.back(), gameFont, text, kSmall, black, x, y);
    };
    auto section = [&](const Section& s) {
        heading(s.heading);
        for (const char* text : s.lines) {
            line(text, kTextLeft);
            y += kLineStep;
        }
        y += kSectionGap;
    };

    for (const Section& s : kBefore) section(s);
    heading("KEYS");
    // Index 20 with the sections above. writeKeyLines counts on from here, so the blanks must be
    // added in the order it fills them: row by row, left column first.
    firstKeyLine = lines.size();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            line("", kTextLeft + kColumnStep * static_cast<float>(column));
        y += kLineStep;
    }
    for (const char* text : kKeyNotes) {
        line(text, kTextLeft);
        y += kLineStep;
    }
    // Taken just before the blank is added, so it is that line's own index: 38, after 16 grid
    // cells and 2 notes.
    clockLine = lines.size();
    line("", kTextLeft);
    y += kLineStep;
    y += kSectionGap;
    section(kPad);

    setRect(footBar, 288, 15, black, 176, 440);
    setText(footer, gameFont, "ANY KEY GOES BACK", kLarge, grey, 184, 439);
}

// Relies on the constructor's layout of `lines`: adding or removing a line there is fine as long
// as both remembered indexes are still taken at the right moment.
void HelpCard::writeKeyLines(KeyBindings& bindings) {
    std::size_t index = firstKeyLine;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const KeyCell& cell = kKeyGrid[column][row];
            std::string text = cell.label;
            if (!text.empty()) {
                // JUMP, for example, gets 11 spaces, so its key name starts at the 16th letter
                // like the others in its column.
                text.resize(kLabelWidth, ' ');
                text += cell.action < 0 ? std::string(cell.fixedKey) : keyShownName(bindings.keyOf(cell.action));
            }
            // The index moves on for a blank cell too, or the cells after it would land one place
            // early.
            lines[index++].setString(text);
        }
    }
    lines[clockLine].setString(keyShownName(bindings.keyOf(Action::Pause)) + kClockNote);
}

// The bindings come as a copy because writeKeyLines takes a non-const reference; the caller's own
// stay untouched.
void HelpCard::draw(sf::RenderTarget& target, KeyBindings bindings) {
    writeKeyLines(bindings);
    // Back to front: each frame covers the middle of the one before, leaving only its rim in
    // sight.
    for (const sf::Shape* shape : {&background, &outerFrame, &innerFrame, &titleBar, &footBar}) target.draw(*shape);
    target.draw(title);
    for (const sf::Text& text : headings) target.draw(text);
    for (const sf::Text& text : lines) target.draw(text);
    target.draw(footer);
}

// Before the first draw the key lines come out empty, as nothing has filled them yet.
std::string HelpCard::text() const {
    // Headings and lines in the order they stand on the card.
    std::vector<const sf::Text*> all;
    for (const sf::Text& text : headings) all.push_back(&text);
    for (const sf::Text& text : lines) all.push_back(&text);
    // A heading and its first line share the same y, so x decides: 40 comes before 128, and the
    // left grid column before the right one at 364.
    std::stable_sort(all.begin(), all.end(), [](const sf::Text* a, const sf::Text* b) {
        const sf::Vector2f pa = a->getPosition(), pb = b->getPosition();
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    std::string out = title.getString().toAnsiString() + "\n";
    for (const sf::Text* text : all) out += text->getString().toAnsiString() + "\n";
    return out + footer.getString().toAnsiString() + "\n";
}
