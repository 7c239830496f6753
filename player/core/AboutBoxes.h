#pragma once

// The player's About window in its two styles. Both return only once the user has clicked
// the window away; meanwhile the player's windows are disabled.
class AboutBoxes {
public:
    virtual ~AboutBoxes() = default;
    virtual void showOval() = 0;
    virtual void showScalloped() = 0;
};
