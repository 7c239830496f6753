#pragma once

#include <QString>

// "1:05 / 3:42", what the component's display shows while a file plays; hours appear only when
// the length needs them.
[[nodiscard]] QString PlayTimeText(double position, double length);
