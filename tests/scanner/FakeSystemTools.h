/*
 * A power-off is counted first, and the refusal callback then runs at once, only when the test has
 * set `refusal`.
 */
#pragma once

#include "common/services/SystemTools.h"

#include <QString>

// Counts power-off requests; the machine stays on.
class FakeSystemTools : public SystemTools {
public:
    QString refusal;
    int powerOffs = 0;

    void PowerOff(std::function<void(const QString& reason)> refused) override {
        ++powerOffs;
        if (!refusal.isEmpty()) {
            refused(refusal);
        }
    }
};
