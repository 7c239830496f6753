#pragma once

#include "common/services/ColorDialog.h"

#include <deque>

// Answers each opening with the next scripted colour; nothing scripted is a cancel.
class ScriptedColorDialog final : public ColorDialog {
public:
    std::deque<std::optional<quint32>> answers;
    int openings = 0;

    [[nodiscard]] std::optional<quint32> ChooseColor() override {
        ++openings;
        if (answers.empty()) {
            return std::nullopt;
        }
        const std::optional<quint32> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
