#pragma once

#include <QString>

class ProcessStarter;

// The name of the text viewer a user can put on PATH to be started on the database.
inline constexpr auto kViewerProgram = "notepad98.exe";

// Starts kViewerProgram with the database as its one argument when it is on PATH; otherwise,
// or when it does not start, opens the database in the desktop's default text viewer. False
// when neither could be started.
[[nodiscard]] bool OpenDatabaseViewer(ProcessStarter& starter, const QString& databaseName);
