/*
 * Turns camera page values into driver calls by walking a table, so most settings are data rather
 * than code. EmitDvpFunction first selects the pins into m_ipPins, then EmitDvpInit opens the
 * function section and passes its body through EmitDvpPins and EmitDvpConfig. EmitDvpConfig runs
 * the table rows by index through EmitDvpStep, which works out the arguments before it decides
 * whether the row's section stays. A false result from any of them stops the steps that follow and
 * is handed up to the caller.
 */
#include "codegen/GenerateCode_DVP.h"

#include "text/TemplateText.h"

namespace {

const QString kTrue = QStringLiteral("TRUE");

// When a section of a step stays: always (a bare call), while a parameter has a value, or while it
// holds a given value.
enum class Keep { Call, NotEmpty, Equals };

struct DvpStep {
    // Handed out by StepName; it plays no part in the rewriting.
    const char *name;
    Keep keep;
    const char *tag;        // the section of the step; none for a bare call
    const char *param;      // the parameter the condition reads
    const char *value;      // the value Keep::Equals compares
    // Empty where keeping or removing the section is the whole step, as for the JPEG format.
    const char *call;
    // The arguments: parameter names, "=TEXT" for a fixed text, "?" for the enhanced data format.
    QStringList args;
};

// A row's position is its step index, so moving a row renumbers the steps. One row too many does
// not compile, but one too few does: the last entry is then zeroed, reads as Keep::Call with no
// call, and passes as a step that does nothing.
const DvpStep kSteps[GenerateCode_DVP::kStepCount] = {
    {"EmitDvpPixelDataLength", Keep::Call, "", "", "", "dvp_pixel_data_length_set", {"PixelDataLength"}},
    {"EmitDvpSyncMode", Keep::Call, "", "", "", "dvp_sync_mode_set", {"Mode"}},
    {"EmitDvpCaptureMode", Keep::Call, "", "", "", "dvp_capture_mode_set", {"Capture_Function_Mode"}},
    {"EmitDvpPclkPolarity", Keep::Call, "", "", "", "dvp_pclk_polarity_set", {"PCLK_Polarity"}},
    {"EmitDvpBasicFrameRateControl", Keep::Call, "", "", "", "dvp_basic_frame_rate_control_set",
     {"BasicFrame_Rate_Control"}},
    {"EmitDvpSyncEventInterrupt", Keep::Call, "", "", "", "dvp_sync_event_interrupt_set",
     {"HSYNC_Event_Interrupt_Definition", "VSYNC_Event_Interrupt_Definition"}},
    {"EmitDvpHsyncPolarity", Keep::NotEmpty, "hsync polarity", "HSYNC_Polarity", "", "dvp_hsync_polarity_set",
     {"HSYNC_Polarity"}},
    {"EmitDvpVsyncPolarity", Keep::NotEmpty, "vsync polarity", "VSYNC_Polarity", "", "dvp_vsync_polarity_set",
     {"VSYNC_Polarity"}},
    {"EmitDvpJpegFormat", Keep::Equals, "jpeg format", "JPEG_Format", "TRUE", "", {}},
    {"EmitDvpDmaBurst", Keep::NotEmpty, "dma burst transaction", "DMA_Burst_Transaction", "", "dvp_dma_burst_set",
     {"DMA_Burst_Transaction"}},
    {"EmitDvpCroppingWindow", Keep::Equals, "enable cropping window", "Cropping_Window", "TRUE", "dvp_window_crop_set",
     {"Horizontal_Start", "Vertical_Start", "Horizontal_Pixel_Number", "Vertical_Line_Number", "Number_Pixel_Bytes"}},
    {"EmitDvpEmbeddedSync", Keep::Equals, "embedded synchronization settings", "Mode", "DVP_SYNC_MODE_EMBEDDED",
     "dvp_sync_code_set", {"Frame_Start_Sync_Code", "Frame_End_Sync_Code", "Line_Start_Sync_Code", "Line_End_Sync_Code"}},
    {"EmitDvpZoomout", Keep::Call, "", "", "", "dvp_zoomout_set", {"Basic_PCDC", "Basic_PCDS", "Basic_LCDC", "Basic_LCDS"}},
    {"EmitDvpZoomoutSelect", Keep::NotEmpty, "basic pixel capture/drop extended settings", "Basic_PCDES", "",
     "dvp_zoomout_select", {"Basic_PCDES"}},
    {"EmitDvpEnhancedDataFormat", Keep::Call, "", "", "", "dvp_enhanced_data_format_set", {"?"}},
    {"EmitDvpEnhancedScaling", Keep::Equals, "enhanced image scaling resize settings", "Enhanced_Image_Scaling_Resize",
     "TRUE", "dvp_enhanced_scaling_resize_set",
     {"Horizontal_Scaling_Resize_Source_Factor", "Horizontal_Scaling_Resize_Target_Factor",
      "Vertical_Scaling_Resize_Source_Factor", "Vertical_Scaling_Resize_Target_Factor"}},
    {"EmitDvpEnhancedFrameRate", Keep::Equals, "enhanced frame rate control settings", "Enhanced_Frame_Rate_Control",
     "TRUE", "dvp_enhanced_framerate_set",
     {"Frame_Rate_Contorl_Source_Factor", "Frame_Rate_Contorl_Target_Factor", "=TRUE"}},
    {"EmitDvpMonochromeBinarization", Keep::Equals, "monochrome image binarization settings",
     "Monochrome_Image_Binarization", "TRUE", "dvp_monochrome_image_binarization_set",
     {"Monochrome_Image_Binarization_Threshold", "=TRUE"}},
    {"EmitDvpInputDataUnused", Keep::Call, "", "", "", "dvp_input_data_unused_set",
     {"Input_Data_Unused_Setting", "Input_Data_Unused_Bit_Number"}},
};

} // namespace

QString GenerateCode_DVP::StepName(int index)
{
    // StepName(0) gives "EmitDvpPixelDataLength"; -1 and 19 lie outside the table and give an
    // empty string.
    return index >= 0 && index < kStepCount ? QLatin1String(kSteps[index].name) : QString();
}

bool GenerateCode_DVP::EmitDvpFunction(QString &text)
{
    // EmitDvpPins reads m_ipPins, so a direct call to EmitDvpInit works with whatever pins were
    // selected before.
    m_ipPins = GetIPPins(m_pinList);
    return EmitDvpInit(text);
}

bool GenerateCode_DVP::EmitDvpInit(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) { return EmitDvpPins(body) && EmitDvpConfig(body); });
}

bool GenerateCode_DVP::EmitDvpPins(QString &body)
{
    return ReplacePinSectionPerPin(body, QStringLiteral("dvp"), m_ipPins, QStringLiteral("dvp"),
                                   [](const PinConfigRecord *pin) {
                                       // Upper case comes first because the removal is case
                                       // sensitive: "dvp_d3" becomes "DVP_D3" and then "D3".
                                       return pin->signalName.toUpper().remove(QStringLiteral("DVP_"));
                                   });
}

bool GenerateCode_DVP::EmitDvpConfig(QString &body)
{
    for (int i = 0; i < kStepCount; ++i)
        if (!EmitDvpStep(body, i))
            return false;
    // Reached only after the whole table has succeeded.
    return ReplaceInterruptRemarksSection(body, m_instanceName);
}

bool GenerateCode_DVP::EmitDvpStep(QString &body, int index)
{
    if (index < 0 || index >= kStepCount)
        return false;
    const DvpStep &step = kSteps[index];
    QStringList values;
    for (const QString &arg : step.args) {
        // A fixed text loses just its marker: "=TRUE" is passed on as "TRUE".
        if (arg.startsWith(QLatin1Char('=')))
            values << arg.mid(1);
        else if (arg == QLatin1String("?")) {
            // The format when its management is on; otherwise the management's own value.
            const QString management = GetParamValue(QStringLiteral("Enhanced_Data_Format_Management"));
            values << (management == kTrue ? GetParamValue(QStringLiteral("Enhanced_Data_Format")) : management);
        } else
            values << GetParamValue(arg);
    }
    const QString call = QLatin1String(step.call);
    const auto rewrite = [&](QString &text) {
        // A row without a call succeeds here and leaves its kept section as the template wrote it.
        if (call.isEmpty())
            return true;
        // One placeholder per value, so the shape follows the row: the five cropping arguments
        // give "X, X, X, X, X".
        QStringList shape;
        for (int i = 0; i < values.size(); ++i)
            shape << QStringLiteral("X");
        return RewriteCall(text, call, shape.join(QStringLiteral(", ")), values);
    };
    if (step.keep == Keep::Call)
        return rewrite(body);
    const QString value = GetParamValue(QLatin1String(step.param));
    // The comparison is exact, including case: the embedded sync section stays only while Mode is
    // "DVP_SYNC_MODE_EMBEDDED". Keep::Call has already returned, so just two cases are left.
    const bool kept = step.keep == Keep::NotEmpty ? !value.isEmpty() : value == QLatin1String(step.value);
    return FillOrRemoveSection(body, QLatin1String(step.tag), kept, rewrite);
}
