#pragma once

#include <QString>

// Debug lines are written only when asked for; warnings and errors always.
void LogDebug(const QString& line);
void LogWarning(const QString& line);
void LogError(const QString& line);

// Sends every line of the process, Qt's own included, through MaskSecrets to standard error.
void InstallLogSink(bool withDebugLines);

// Has this value masked wherever it turns up, whatever it is called there.
void KeepOutOfLog(const QString& secret);

// Blanks the known secrets, and the value of every member or field whose name marks it as one.
QString MaskSecrets(QString line);
