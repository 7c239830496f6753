#pragma once

// The player's About window in its two styles. Both return only once the user has clicked
// the window away; meanwhile the player's windows are disabled.
class AboutBoxes {
public:
    virtual ~AboutBoxes() = default;
    virtual void ShowOval() = 0;
    virtual void ShowScalloped() = 0;
};
