#pragma once
// A peripheral parameter panel as the user sees it: its list's groups and rows (the list is made
// if it was not), its status, its parameters and the semaphores it holds.
#include <QStringList>

class ParamSettingWidget;

QStringList ParamListDump(ParamSettingWidget *panel);
