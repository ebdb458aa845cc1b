#pragma once

// The middleware blocks of main.c and the interrupt files: each middleware step keeps its blocks
// when its page is used and removes them otherwise. What fills the middleware files themselves is
// the middleware code generation's.

#include <QList>
#include <QPair>
#include <QString>

// Keeps or removes each section of the file by its flag, in place. False, the file unchanged, when
// it cannot be read or written or lacks one of the sections.
bool SettleFileSections(const QString &path, const QList<QPair<QString, bool>> &sections);
// "<srcDir>/main.c" and "<srcDir>/<prefix>_int.c" of the chip kind.
QString MainSourcePath(const QString &srcDir);
QString InterruptSourcePath(int chipKind, const QString &srcDir);
