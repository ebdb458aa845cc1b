#pragma once

#include <QString>
#include <QThread>

class GenerateCode_All;
class GenerateCode_All_C610;
class GenerateCode_All_C618_V618;
class GenerateCode_All_C536E_C539_V536E;
class GenerateCode_All_C570;
class GenerateCode_All_C574_RX574;
class GenerateCode_All_C512_C516;
class GenerateCode_All_C620;
class GenerateCode_All_C650_C652;
class GenerateCode_All_E033;
class GenerateCode_All_D240_D244;
class GenerateCode_All_C68x;
class GenerateCode_All_C611_C615;

// Runs the family generator of the open design's chip kind off the GUI thread and reports
// its result with GenerateCodeFinished. The generators are owned by the caller.
class GenerateCodeThread : public QThread
{
    Q_OBJECT
public:
    GenerateCodeThread();
    ~GenerateCodeThread() override;

    // Waits for the previous run to return, stores the kind, the folder and the generator in
    // the field of its family, and starts the thread with inherited priority. False when the
    // generator does not belong to the family of the kind (the run then reports false).
    bool StartGeneration(int chipKind, QString outputPath, GenerateCode_All *generator);

    int m_chipKind = 0;
    QString m_outputPath;
    GenerateCode_All_C610 *m_genC610 = nullptr;
    GenerateCode_All_C618_V618 *m_genC618_V618 = nullptr;
    GenerateCode_All_C536E_C539_V536E *m_genC536E_C539_V536E = nullptr;
    GenerateCode_All_C570 *m_genC570 = nullptr;
    GenerateCode_All_C574_RX574 *m_genC574_RX574 = nullptr;
    GenerateCode_All_C512_C516 *m_genC512_C516 = nullptr;
    GenerateCode_All_C620 *m_genC620 = nullptr;
    GenerateCode_All_C650_C652 *m_genC650_C652 = nullptr;
    GenerateCode_All_E033 *m_genE033 = nullptr;
    GenerateCode_All_D240_D244 *m_genD240_D244 = nullptr;
    GenerateCode_All_C68x *m_genC68x = nullptr;
    GenerateCode_All_C611_C615 *m_genC611_C615 = nullptr;

signals:
    void GenerateCodeFinished(bool flag);

protected:
    void run() override;

private:
    GenerateCode_All *GeneratorForKind(int chipKind) const;
    void ClearGenerators();
};
