#pragma once

#include "common/services/RenamePreview.h"

#include <functional>
#include <vector>

// The renamer's preview in tests: keeps each plan it was shown and answers as scripted.
class ScriptedPreview : public RenamePreview {
public:
    bool Confirm(const Plan& plan) override {
        shown.push_back(plan);
        if (beforeAnswer) {
            beforeAnswer();
        }
        return answer;
    }
    std::vector<Plan> shown;
    bool answer = true;                 // "Rename"
    std::function<void()> beforeAnswer; // what the user does while the preview is open
};
