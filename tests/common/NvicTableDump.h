#pragma once

#include <QStringList>

class NVIC_Settings;

// What an interrupt table shows, one line per row after a line of columns: the texts, states
// and choices of every cell, the hidden rows and columns. Asking for it builds the table.
QStringList NvicTableDump(const NVIC_Settings *settings);
