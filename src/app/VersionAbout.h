#pragma once

#include <QDialog>

// The About box: logo, program name and version.
class VersionAbout : public QDialog
{
    Q_OBJECT
public:
    VersionAbout();
};
