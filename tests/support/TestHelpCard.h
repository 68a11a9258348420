#pragma once

#include "screens/HelpCard.h"

// The seam through which tests look at the help card's parts.
class TestHelpCard : public HelpCard {
public:
    using HelpCard::HelpCard;

    using HelpCard::writeKeyLines;
    using HelpCard::innerFrame;
    using HelpCard::title;
    using HelpCard::footer;
    using HelpCard::footBar;
    using HelpCard::titleBar;
    using HelpCard::headings;
    using HelpCard::lines;
};
