<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MessageService</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Yes1</source>
            <translation>Yes</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>        VN48 Forge Board</source>
            <translation>        VN48 Forge Board</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>The start page's size could not be saved in %1.</source>
            <translation>The start page's size could not be saved in %1.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</source>
            <translation>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</translation>
        </message>
        <message>
            <source>Start a new Design</source>
            <translation>Start a new Design</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Open an Existing Design</source>
            <translation>Open an Existing Design</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>a saved .VFBP file to continue your design.</source>
            <translation>a saved .VFBP file to continue your design.</translation>
        </message>
        <message>
            <source>Recent Designs</source>
            <translation>Recent Designs</translation>
        </message>
        <message>
            <source>To TXT</source>
            <translation>To TXT</translation>
        </message>
        <message>
            <source>From TXT</source>
            <translation>From TXT</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>Select directory</translation>
        </message>
        <message>
            <source>Design file (*.VFBP)</source>
            <translation>Design file (*.VFBP)</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>File is not exists!</source>
            <translation>File is not exists!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Are you sure to open this design file?</source>
            <translation>Are you sure to open this design file?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The chip database has no description of the chosen device.</source>
            <translation>The chip database has no description of the chosen device.</translation>
        </message>
    </context>
    <context>
        <name>DeviceChooser</name>
        <message>
            <source>Device Search:</source>
            <translation>Device Search:</translation>
        </message>
        <message>
            <source>Product Line:</source>
            <translation>Product Line:</translation>
        </message>
        <message>
            <source>Device Serials:</source>
            <translation>Device Serials:</translation>
        </message>
        <message>
            <source>Device:</source>
            <translation>Device:</translation>
        </message>
        <message>
            <source>Core:</source>
            <translation>Core:</translation>
        </message>
        <message>
            <source>Frequency:</source>
            <translation>Frequency:</translation>
        </message>
        <message>
            <source>Package:</source>
            <translation>Package:</translation>
        </message>
        <message>
            <source>Flash:</source>
            <translation>Flash:</translation>
        </message>
        <message>
            <source>SRAM:</source>
            <translation>SRAM:</translation>
        </message>
        <message>
            <source>Default: </source>
            <translation>Default: </translation>
        </message>
        <message>
            <source>Max: </source>
            <translation>Max: </translation>
        </message>
    </context>
    <context>
        <name>New_Design_Select</name>
        <message>
            <source>New Design</source>
            <translation>New Design</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>VersionAbout</name>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Configuration and code generation for VN48 microcontrollers</source>
            <translation>Configuration and code generation for VN48 microcontrollers</translation>
        </message>
    </context>
    <context>
        <name>CustomLineEdit</name>
        <message>
            <source>Undo	Ctrl+Z</source>
            <translation>Undo	Ctrl+Z</translation>
        </message>
        <message>
            <source>Redo	Ctrl+Y</source>
            <translation>Redo	Ctrl+Y</translation>
        </message>
        <message>
            <source>Cut	Ctrl+X</source>
            <translation>Cut	Ctrl+X</translation>
        </message>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>Copy	Ctrl+C</translation>
        </message>
        <message>
            <source>Paste	Ctrl+V</source>
            <translation>Paste	Ctrl+V</translation>
        </message>
        <message>
            <source>Delete	Del</source>
            <translation>Delete	Del</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>Select All	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>CustomQTextBrowser</name>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>Copy	Ctrl+C</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>Select All	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxForGPIOPinName</name>
        <message>
            <source>This pin has already been used.</source>
            <translation>This pin has already been used.</translation>
        </message>
    </context>
    <context>
        <name>FormConfiguration</name>
        <message>
            <source>These modes of the design file are not ones their pages offer and were left out:</source>
            <translation>These modes of the design file are not ones their pages offer and were left out:</translation>
        </message>
        <message>
            <source>New Design</source>
            <translation>New Design</translation>
        </message>
        <message>
            <source>Open Design</source>
            <translation>Open Design</translation>
        </message>
        <message>
            <source>Save Design</source>
            <translation>Save Design</translation>
        </message>
        <message>
            <source>Design Save As</source>
            <translation>Design Save As</translation>
        </message>
        <message>
            <source>Package Manager</source>
            <translation>Package Manager</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Generate Report</translation>
        </message>
        <message>
            <source>Generate Pin Configuration Excel</source>
            <translation>Generate Pin Configuration Excel</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>Generate code</source>
            <translation>Generate code</translation>
        </message>
        <message>
            <source>Open Manual</source>
            <translation>Open Manual</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>New version download</source>
            <translation>New version download</translation>
        </message>
        <message>
            <source>Go to Varnex home page</source>
            <translation>Go to Varnex home page</translation>
        </message>
        <message>
            <source>Reset All Configurations</source>
            <translation>Reset All Configurations</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Resent Design</source>
            <translation>Resent Design</translation>
        </message>
        <message>
            <source>Pin out &amp; Configuration</source>
            <translation>Pin out &amp; Configuration</translation>
        </message>
        <message>
            <source>Clock Configuration</source>
            <translation>Clock Configuration</translation>
        </message>
        <message>
            <source>Code View</source>
            <translation>Code View</translation>
        </message>
        <message>
            <source>Loading......</source>
            <translation>Loading......</translation>
        </message>
        <message>
            <source>Generate code, Please Waiting...</source>
            <translation>Generate code, Please Waiting...</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Can't open manual!</source>
            <translation>Can't open manual!</translation>
        </message>
        <message>
            <source>no application opened it</source>
            <translation>no application opened it</translation>
        </message>
        <message>
            <source>no application could be started to open it</source>
            <translation>no application could be started to open it</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <source>Are you sure to switch language?</source>
            <translation>Are you sure to switch language?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Yes1</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>The current design will be closed. Would you like to save the design?</source>
            <translation>The current design will be closed. Would you like to save the design?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>This version cannot save designs yet. The design was not saved and the window stays open; answer No to close it without saving.</source>
            <translation>This version cannot save designs yet. The design was not saved and the window stays open; answer No to close it without saving.</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>VN48 Forge Board Design File (*.VFBP)</source>
            <translation>VN48 Forge Board Design File (*.VFBP)</translation>
        </message>
        <message>
            <source>Save file finished!</source>
            <translation>Save file finished!</translation>
        </message>
        <message>
            <source>The current design will be closed before creating a new design. Would you like to save the design?</source>
            <translation>The current design will be closed before creating a new design. Would you like to save the design?</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Design file (*.VFBP)</source>
            <translation>Design file (*.VFBP)</translation>
        </message>
        <message>
            <source>File is not exists!</source>
            <translation>File is not exists!</translation>
        </message>
        <message>
            <source>Are you sure to open this design file?</source>
            <translation>Are you sure to open this design file?</translation>
        </message>
        <message>
            <source>The current all configurations will be reset. Please confirm whether to continue?</source>
            <translation>The current all configurations will be reset. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Reset succeed!</source>
            <translation>Reset succeed!</translation>
        </message>
        <message>
            <source>Code generation is not available in this version.</source>
            <translation>Code generation is not available in this version.</translation>
        </message>
        <message>
            <source>Code generation is not available for this chip.</source>
            <translation>Code generation is not available for this chip.</translation>
        </message>
        <message>
            <source>User code not carried into the new files, kept beside them in ".usercode" files:</source>
            <translation>User code not carried into the new files, kept beside them in ".usercode" files:</translation>
        </message>
        <message>
            <source>Generating the code stopped at %1 (step %2).</source>
            <translation>Generating the code stopped at %1 (step %2).</translation>
        </message>
        <message>
            <source>Generate code failed!</source>
            <translation>Generate code failed!</translation>
        </message>
        <message>
            <source>This version cannot look for a newer version.</source>
            <translation>This version cannot look for a newer version.</translation>
        </message>
        <message>
            <source>%1 on %2: cleared, the pin of its group is taken</source>
            <translation>%1 on %2: cleared, the pin of its group is taken</translation>
        </message>
        <message>
            <source>%1: moved from %2 to %3</source>
            <translation>%1: moved from %2 to %3</translation>
        </message>
        <message>
            <source>These entries of the design file do not fit the device and were left out:</source>
            <translation>These entries of the design file do not fit the device and were left out:</translation>
        </message>
        <message>
            <source>Signals of one peripheral stood on the pins of two groups; they now form one group:</source>
            <translation>Signals of one peripheral stood on the pins of two groups; they now form one group:</translation>
        </message>
        <message>
            <source>The design file stays as it is until you save the design.</source>
            <translation>The design file stays as it is until you save the design.</translation>
        </message>
        <message>
            <source>The list of recent designs could not be saved in %1. The designs themselves are not affected.</source>
            <translation>The list of recent designs could not be saved in %1. The designs themselves are not affected.</translation>
        </message>
        <message>
            <source>These parameter values of the design file do not fit their parameters; the defaults stand in their place:</source>
            <translation>These parameter values of the design file do not fit their parameters; the defaults stand in their place:</translation>
        </message>
        <message>
            <source>Written before it stopped:</source>
            <translation>Written before it stopped:</translation>
        </message>
        <message>
            <source>No template of %1 for the series %2: the project will not link without it.</source>
            <translation>No template of %1 for the series %2: the project will not link without it.</translation>
        </message>
        <message>
            <source>%1 could not be written.</source>
            <translation>%1 could not be written.</translation>
        </message>
        <message>
            <source>The manually configured pin signal does not take effect.</source>
            <translation>The manually configured pin signal does not take effect.</translation>
        </message>
        <message>
            <source>These peripherals still have some not configured or wrong parameter value.
Peripherals:   </source>
            <translation>These peripherals still have some not configured or wrong parameter value.
Peripherals:   </translation>
        </message>
        <message>
            <source>Creating "src" folder error!</source>
            <translation>Creating "src" folder error!</translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> Open Folder  </translation>
        </message>
        <message>
            <source> Open Project  </source>
            <translation> Open Project  </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Generate code finished!</source>
            <translation>Generate code finished!</translation>
        </message>
        <message>
            <source>Open the project error! 

Please install toolchain to open the project.
</source>
            <translation>Open the project error! 

Please install toolchain to open the project.
</translation>
        </message>
        <message>
            <source>An interrupt that calls FreeRTOS may not be more urgent than its limit (the FREERTOS parameter LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY). These preemption priorities were raised to it:</source>
            <translation>An interrupt that calls FreeRTOS may not be more urgent than its limit (the FREERTOS parameter LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY). These preemption priorities were raised to it:</translation>
        </message>
        <message>
            <source>The home page %1 could not be opened: no web browser took it.</source>
            <translation>The home page %1 could not be opened: no web browser took it.</translation>
        </message>
        <message>
            <source>This design was written by %1%2, a newer version than this one (%3). Settings this version does not know are not shown, and saving the design here drops them.</source>
            <translation>This design was written by %1%2, a newer version than this one (%3). Settings this version does not know are not shown, and saving the design here drops them.</translation>
        </message>
        <message>
            <source>These values cannot go into the generated code; nothing was written:</source>
            <translation>These values cannot go into the generated code; nothing was written:</translation>
        </message>
        <message>
            <source>These labels of the design file are not valid labels and were left out:</source>
            <translation>These labels of the design file are not valid labels and were left out:</translation>
        </message>
        <message>
            <source>These modes of the design file have their signals on no pin and were left out:</source>
            <translation>These modes of the design file have their signals on no pin and were left out:</translation>
        </message>
        <message>
            <source>a parameter entry without a name</source>
            <translation>a parameter entry without a name</translation>
        </message>
        <message>
            <source>The chip database has no description of the chosen device.</source>
            <translation>The chip database has no description of the chosen device.</translation>
        </message>
    </context>
    <context>
        <name>PeripheralsConfig</name>
        <message>
            <source>Module Categories</source>
            <translation>Module Categories</translation>
        </message>
        <message>
            <source>Peripherals</source>
            <translation>Peripherals</translation>
        </message>
        <message>
            <source>Middlewares</source>
            <translation>Middlewares</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
        <message>
            <source>Unavailable: the device file names its description outside the chip database.</source>
            <translation>Unavailable: the device file names its description outside the chip database.</translation>
        </message>
    </context>
    <context>
        <name>ChipView</name>
        <message>
            <source>Pin layout</source>
            <translation>Pin layout</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom Reset</source>
            <translation>Zoom Reset</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Clockwise rotate</source>
            <translation>Clockwise rotate</translation>
        </message>
        <message>
            <source>Anti-clockwise rotate</source>
            <translation>Anti-clockwise rotate</translation>
        </message>
        <message>
            <source>%1 on %2</source>
            <translation>%1 on %2</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Moving the signal group to its new pins clears:
%1

Continue?</source>
            <translation>Moving the signal group to its new pins clears:
%1

Continue?</translation>
        </message>
    </context>
    <context>
        <name>IP_ModeAndConfiguration</name>
        <message>
            <source>%1: "%2" is neither TRUE nor FALSE; it stays off</source>
            <translation>%1: "%2" is neither TRUE nor FALSE; it stays off</translation>
        </message>
        <message>
            <source>%1: "%2" is not one of its modes; "%3" stands</source>
            <translation>%1: "%2" is not one of its modes; "%3" stands</translation>
        </message>
        <message>
            <source>%1: the page has no such mode</source>
            <translation>%1: the page has no such mode</translation>
        </message>
        <message>
            <source>%1 stands twice; "%2" is left out</source>
            <translation>%1 stands twice; "%2" is left out</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>Mode and Configuration</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>Reset Configuration</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>No Mode Settings!</source>
            <translation>No Mode Settings!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Disable</translation>
        </message>
        <message>
            <source> Settings</source>
            <translation> Settings</translation>
        </message>
        <message>
            <source>DMA Settings</source>
            <translation>DMA Settings</translation>
        </message>
        <message>
            <source>Parameters Settings</source>
            <translation>Parameters Settings</translation>
        </message>
        <message>
            <source>GPIO Settings</source>
            <translation>GPIO Settings</translation>
        </message>
        <message>
            <source>NVIC Settings</source>
            <translation>NVIC Settings</translation>
        </message>
        <message>
            <source>This peripheral has no parameters to be configured.</source>
            <translation>This peripheral has no parameters to be configured.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>The current configuration will be reset. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>The modes and parameters of this peripheral cannot be set in this version.</source>
            <translation>The modes and parameters of this peripheral cannot be set in this version.</translation>
        </message>
        <message>
            <source>Please select a </source>
            <translation>Please select a </translation>
        </message>
        <message>
            <source>Please note: Full duplex affiliated parameters must be same as the leader</source>
            <translation>Please note: Full duplex affiliated parameters must be same as the leader</translation>
        </message>
        <message>
            <source>Please note: When configuring ADC, it is also necessary to configure ADC-Common</source>
            <translation>Please note: When configuring ADC, it is also necessary to configure ADC-Common</translation>
        </message>
        <message>
            <source>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</source>
            <translation>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</translation>
        </message>
        <message>
            <source>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1.58%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</source>
            <translation>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1.58%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</translation>
        </message>
        <message>
            <source>%1 (for %2) is held by %3 on the %4 page</source>
            <translation>%1 (for %2) is held by %3 on the %4 page</translation>
        </message>
        <message>
            <source>The mode "%1" of %2 needs pins that are taken:</source>
            <translation>The mode "%1" of %2 needs pins that are taken:</translation>
        </message>
        <message>
            <source>Free them on that page first.</source>
            <translation>Free them on that page first.</translation>
        </message>
        <message>
            <source>The mode "%1" of %2 cannot be chosen now.</source>
            <translation>The mode "%1" of %2 cannot be chosen now.</translation>
        </message>
        <message>
            <source>%1: "%2" has its signals on no pin; it is left out</source>
            <translation>%1: "%2" has its signals on no pin; it is left out</translation>
        </message>
        <message>
            <source>a mode entry without a name (value "%1") is left out</source>
            <translation>a mode entry without a name (value "%1") is left out</translation>
        </message>
    </context>
    <context>
        <name>Mid_ModeAndConfiguration</name>
        <message>
            <source>Mode and Configuration</source>
            <translation>Mode and Configuration</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>The current configuration will be reset. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>No Mode Settings!</source>
            <translation>No Mode Settings!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Disable</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Show Advanced Parameters</source>
            <translation>Show Advanced Parameters</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>Reset Configuration</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Display parameter comments</source>
            <translation>Display parameter comments</translation>
        </message>
        <message>
            <source>The modes and parameters of this middleware cannot be set in this version.</source>
            <translation>The modes and parameters of this middleware cannot be set in this version.</translation>
        </message>
        <message>
            <source>%1: the design file holds values these parameters cannot take; their defaults are used instead:</source>
            <translation>%1: the design file holds values these parameters cannot take; their defaults are used instead:</translation>
        </message>
        <message>
            <source>These stored values were not valid and were replaced: %1</source>
            <translation>These stored values were not valid and were replaced: %1</translation>
        </message>
        <message>
            <source>%1: the page has no such parameter</source>
            <translation>%1: the page has no such parameter</translation>
        </message>
        <message>
            <source>a parameter entry without a name</source>
            <translation>a parameter entry without a name</translation>
        </message>
    </context>
    <context>
        <name>GPIO_Configuration</name>
        <message>
            <source>GPIO Configuration</source>
            <translation>GPIO Configuration</translation>
        </message>
        <message>
            <source>Pin Number</source>
            <translation>Pin Number</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>Pin Name</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>User Label</source>
            <translation>User Label</translation>
        </message>
        <message>
            <source>The pins that can carry a signal. A pin's user label can be typed in its row; its GPIO settings cannot be changed in this version.</source>
            <translation>The pins that can carry a signal. A pin's user label can be typed in its row; its GPIO settings cannot be changed in this version.</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>Mode and Configuration</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>Reset Configuration</translation>
        </message>
        <message>
            <source>Show All</source>
            <translation>Show All</translation>
        </message>
        <message>
            <source>Groups By Peripherals</source>
            <translation>Groups By Peripherals</translation>
        </message>
        <message>
            <source>GPIO</source>
            <translation>GPIO</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>The current configuration will be reset. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>%1 on %2: "%3"</source>
            <translation>%1 on %2: "%3"</translation>
        </message>
        <message>
            <source>These labels of the design file are not valid labels and were left out:</source>
            <translation>These labels of the design file are not valid labels and were left out:</translation>
        </message>
        <message>
            <source>%1 on %2: "%3" gives %4, a name reserved to the compiler</source>
            <translation>%1 on %2: "%3" gives %4, a name reserved to the compiler</translation>
        </message>
    </context>
    <context>
        <name>NVIC_Configuration</name>
        <message>
            <source>NVIC Configuration</source>
            <translation>NVIC Configuration</translation>
        </message>
        <message>
            <source>The interrupts in use and their priorities; they cannot be changed in this version.</source>
            <translation>The interrupts in use and their priorities; they cannot be changed in this version.</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>Mode and Configuration</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Available interrupts</source>
            <translation>Available interrupts</translation>
        </message>
        <message>
            <source>Enabled interrupts</source>
            <translation>Enabled interrupts</translation>
        </message>
        <message>
            <source>All interrupts</source>
            <translation>All interrupts</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
    </context>
    <context>
        <name>DMA_Configuration</name>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA Request</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <source>In use</source>
            <translation>In use</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Available</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Not available</translation>
        </message>
        <message>
            <source>The requests that the DMA channels can serve; they cannot be assigned in this version.</source>
            <translation>The requests that the DMA channels can serve; they cannot be assigned in this version.</translation>
        </message>
        <message>
            <source>EDMA</source>
            <translation>EDMA</translation>
        </message>
        <message>
            <source>DMA1</source>
            <translation>DMA1</translation>
        </message>
        <message>
            <source>DMA2</source>
            <translation>DMA2</translation>
        </message>
        <message>
            <source>DMA1,DMA2</source>
            <translation>DMA1,DMA2</translation>
        </message>
        <message>
            <source>MemToMem</source>
            <translation>MemToMem</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>Mode and Configuration</translation>
        </message>
        <message>
            <source>These DMA requests of the design file name a channel they cannot use or one already in use, and were not restored: </source>
            <translation>These DMA requests of the design file name a channel they cannot use or one already in use, and were not restored: </translation>
        </message>
    </context>
    <context>
        <name>VN48PLLConfig</name>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom Reset</source>
            <translation>Zoom Reset</translation>
        </message>
        <message>
            <source>Config Reset</source>
            <translation>Config Reset</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>Reset Configuration</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>The current configuration will be reset. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>MCU in file not supported.</source>
            <translation>MCU in file not supported.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>%1 stands twice, as "%2" and as "%3"; %4 is used.</source>
            <translation>%1 stands twice, as "%2" and as "%3"; %4 is used.</translation>
        </message>
        <message>
            <source>%1 has no value; %2 is used.</source>
            <translation>%1 has no value; %2 is used.</translation>
        </message>
        <message>
            <source>%1: "%2" is not a value it can take; %3 is used instead.</source>
            <translation>%1: "%2" is not a value it can take; %3 is used instead.</translation>
        </message>
        <message>
            <source>The clock configuration of the design file holds settings that cannot be used:</source>
            <translation>The clock configuration of the design file holds settings that cannot be used:</translation>
        </message>
        <message>
            <source>Clock Configuration</source>
            <translation>Clock Configuration</translation>
        </message>
        <message>
            <source>The clock tree keeps its default settings; it cannot be edited in this version.</source>
            <translation>The clock tree keeps its default settings; it cannot be edited in this version.</translation>
        </message>
        <message>
            <source>%1: "%2" is not what "Pin out &amp; Configuration" gives; %3 is used instead.</source>
            <translation>%1: "%2" is not what "Pin out &amp; Configuration" gives; %3 is used instead.</translation>
        </message>
    </context>
    <context>
        <name>FormCodeView</name>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Close All But This</source>
            <translation>Close All But This</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Close All</translation>
        </message>
    </context>
    <context>
        <name>ProjectSetting</name>
        <message>
            <source>Project Settings</source>
            <translation>Project Settings</translation>
        </message>
        <message>
            <source>Generate code</source>
            <translation>Generate code</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Project Name</translation>
        </message>
        <message>
            <source>Project Location</source>
            <translation>Project Location</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Toolchain/IDE</source>
            <translation>Toolchain/IDE</translation>
        </message>
        <message>
            <source>Keep User Code when re-generating</source>
            <translation>Keep User Code when re-generating</translation>
        </message>
        <message>
            <source>Set all free pins as analog</source>
            <translation>Set all free pins as analog</translation>
        </message>
        <message>
            <source>Generate peripheral initialization as a pair of '.c/.h' files per peripheral</source>
            <translation>Generate peripheral initialization as a pair of '.c/.h' files per peripheral</translation>
        </message>
        <message>
            <source>Add all firmware libraries files into the project</source>
            <translation>Add all firmware libraries files into the project</translation>
        </message>
        <message>
            <source>Add only the necessary firmware libraries files into the project</source>
            <translation>Add only the necessary firmware libraries files into the project</translation>
        </message>
        <message>
            <source>Linker Settings</source>
            <translation>Linker Settings</translation>
        </message>
        <message>
            <source>Minimum Heap Size (0x)</source>
            <translation>Minimum Heap Size (0x)</translation>
        </message>
        <message>
            <source>Minimum Stack Size (0x)</source>
            <translation>Minimum Stack Size (0x)</translation>
        </message>
        <message>
            <source>MCU and Firmware Package</source>
            <translation>MCU and Firmware Package</translation>
        </message>
        <message>
            <source>Firmware Relative Path</source>
            <translation>Firmware Relative Path</translation>
        </message>
        <message>
            <source>Copy libraries into the project folder</source>
            <translation>Copy libraries into the project folder</translation>
        </message>
        <message>
            <source>Package Version</source>
            <translation>Package Version</translation>
        </message>
        <message>
            <source>Package Manager</source>
            <translation>Package Manager</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>Select directory</translation>
        </message>
        <message>
            <source>The firmware package of %1 does not exist, please click "Package Manager" to install the firmware package.</source>
            <translation>The firmware package of %1 does not exist, please click "Package Manager" to install the firmware package.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Project name or project location is empty!</source>
            <translation>Project name or project location is empty!</translation>
        </message>
        <message>
            <source>The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and the characters '_', '.' and '-' (not "." or "..").</source>
            <translation>The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and the characters '_', '.' and '-' (not "." or "..").</translation>
        </message>
        <message>
            <source> already exists, do you want to overwrite it?</source>
            <translation> already exists, do you want to overwrite it?</translation>
        </message>
        <message>
            <source>"Minimum Heap Size" input error!</source>
            <translation>"Minimum Heap Size" input error!</translation>
        </message>
        <message>
            <source>"Minimum Stack Size" input error!</source>
            <translation>"Minimum Stack Size" input error!</translation>
        </message>
        <message>
            <source>"Minimum Heap Size" input error, cannot be greater than SRAM size(0x</source>
            <translation>"Minimum Heap Size" input error, cannot be greater than SRAM size(0x</translation>
        </message>
        <message>
            <source>"Minimum Stack Size" input error, cannot be greater than SRAM size(0x</source>
            <translation>"Minimum Stack Size" input error, cannot be greater than SRAM size(0x</translation>
        </message>
        <message>
            <source>The Firmware Package(%1) by the Project is not available, Please confirm whether to continue?</source>
            <translation>The Firmware Package(%1) by the Project is not available, Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Generate code, Please Waiting...</source>
            <translation>Generate code, Please Waiting...</translation>
        </message>
        <message>
            <source>The project could not be written in time and was stopped, Please confirm whether to continue?</source>
            <translation>The project could not be written in time and was stopped, Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Failed to copy firmware package file, Please confirm whether to continue?</source>
            <translation>Failed to copy firmware package file, Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Failed to write the stack and heap sizes, Please confirm whether to continue?</source>
            <translation>Failed to write the stack and heap sizes, Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Failure to Config Project file! Please confirm whether to continue?</source>
            <translation>Failure to Config Project file! Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Middlewares requires firmware package support, please install firmware in "Package Manager"!</source>
            <translation>Middlewares requires firmware package support, please install firmware in "Package Manager"!</translation>
        </message>
        <message>
            <source>The project location "%1" is not a full path: choose its folder with the button beside it.</source>
            <translation>The project location "%1" is not a full path: choose its folder with the button beside it.</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": the folder is not writable or is a file.</source>
            <translation>The project cannot be written in the folder "%1": the folder is not writable or is a file.</translation>
        </message>
        <message>
            <source>The project name is too long: its files are named after it, and a file name may have at most %1 characters, so the name may have at most %2.</source>
            <translation>The project name is too long: its files are named after it, and a file name may have at most %1 characters, so the name may have at most %2.</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": the name "%2" in its path is longer than the %3 characters a file system takes.</source>
            <translation>The project cannot be written in the folder "%1": the name "%2" in its path is longer than the %3 characters a file system takes.</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": its path has %2 characters, and a project folder's path may have at most %3.</source>
            <translation>The project cannot be written in the folder "%1": its path has %2 characters, and a project folder's path may have at most %3.</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>Package Manager</source>
            <translation>Package Manager</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Package Installation Location</source>
            <translation>Package Installation Location</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Firmware Package</source>
            <translation>Firmware Package</translation>
        </message>
        <message>
            <source>Creation Date</source>
            <translation>Creation Date</translation>
        </message>
        <message>
            <source>Install From Local</source>
            <translation>Install From Local</translation>
        </message>
        <message>
            <source>Install From Network</source>
            <translation>Install From Network</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>You must set the installation directory of the firmware package.</source>
            <translation>You must set the installation directory of the firmware package.</translation>
        </message>
        <message>
            <source>Creating default package path "%1" error!</source>
            <translation>Creating default package path "%1" error!</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>Select directory</translation>
        </message>
        <message>
            <source>Select the zip file of the Firmware package</source>
            <translation>Select the zip file of the Firmware package</translation>
        </message>
        <message>
            <source>The selected firmware package file is invalid.</source>
            <translation>The selected firmware package file is invalid.</translation>
        </message>
        <message>
            <source>The firmware package not found for this MCU</source>
            <translation>The firmware package not found for this MCU</translation>
        </message>
        <message>
            <source>Download failed.</source>
            <translation>Download failed.</translation>
        </message>
        <message>
            <source>The Firmware Library "%1" for %2 already exists. Please confirm whether to continue?</source>
            <translation>The Firmware Library "%1" for %2 already exists. Please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Extract the Firmware Library, Please Waiting...</source>
            <translation>Extract the Firmware Library, Please Waiting...</translation>
        </message>
        <message>
            <source>Failed to extract firmware library "%1"!</source>
            <translation>Failed to extract firmware library "%1"!</translation>
        </message>
        <message>
            <source>Delete the Firmware Library, Please Waiting...</source>
            <translation>Delete the Firmware Library, Please Waiting...</translation>
        </message>
        <message>
            <source>Remove Firmware Library "%1" failed.</source>
            <translation>Remove Firmware Library "%1" failed.</translation>
        </message>
        <message>
            <source>Remove the Firmware Library Succeeded!</source>
            <translation>Remove the Firmware Library Succeeded!</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Collapse All</source>
            <translation>Collapse All</translation>
        </message>
        <message>
            <source>Firmware packages cannot be installed or removed in this version.</source>
            <translation>Firmware packages cannot be installed or removed in this version.</translation>
        </message>
        <message>
            <source>The file name names no family and version.</source>
            <translation>The file name names no family and version.</translation>
        </message>
        <message>
            <source>The installed version could not be moved aside.</source>
            <translation>The installed version could not be moved aside.</translation>
        </message>
    </context>
    <context>
        <name>DesignFileWriter</name>
        <message>
            <source>Save file error!</source>
            <translation>Save file error!</translation>
        </message>
    </context>
    <context>
        <name>DesignFileReader</name>
        <message>
            <source>Open file error, can not get MCU information!</source>
            <translation>Open file error, can not get MCU information!</translation>
        </message>
        <message>
            <source>Open file error, MCU in file not supported.</source>
            <translation>Open file error, MCU in file not supported.</translation>
        </message>
        <message>
            <source>Open file error, MCU package in file not supported.</source>
            <translation>Open file error, MCU package in file not supported.</translation>
        </message>
        <message>
            <source>%1: the device has no such peripheral or page</source>
            <translation>%1: the device has no such peripheral or page</translation>
        </message>
        <message>
            <source>pin %1: the package has no such pin</source>
            <translation>pin %1: the package has no such pin</translation>
        </message>
        <message>
            <source>pin %1: it does not offer %2</source>
            <translation>pin %1: it does not offer %2</translation>
        </message>
        <message>
            <source>pin %1: "%2" is no assignment state</source>
            <translation>pin %1: "%2" is no assignment state</translation>
        </message>
        <message>
            <source>GPIO settings of pin %1: the package has no such pin</source>
            <translation>GPIO settings of pin %1: the package has no such pin</translation>
        </message>
    </context>
    <context>
        <name>PinQGraphicsRectItem</name>
        <message>
            <source>Enter Label</source>
            <translation>Enter Label</translation>
        </message>
        <message>
            <source>Unable to find signal group, switching failed!</source>
            <translation>Unable to find signal group, switching failed!</translation>
        </message>
    </context>
    <context>
        <name>Enter_UserLabel_Dialog</name>
        <message>
            <source>Enter Label</source>
            <translation>Enter Label</translation>
        </message>
        <message>
            <source>Label must be letters/numbers/underscores, and start with a letter or an underscore.</source>
            <translation>Label must be letters/numbers/underscores, and start with a letter or an underscore.</translation>
        </message>
        <message>
            <source>The label %1 is already used on pin %2.</source>
            <translation>The label %1 is already used on pin %2.</translation>
        </message>
        <message>
            <source>"%1" is a keyword of C and cannot be a label.</source>
            <translation>"%1" is a keyword of C and cannot be a label.</translation>
        </message>
        <message>
            <source>"%1" cannot be a label: it gives the name %2, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</source>
            <translation>"%1" cannot be a label: it gives the name %2, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</translation>
        </message>
    </context>
    <context>
        <name>NVIC_Settings</name>
        <message>
            <source>Interrupt</source>
            <translation>Interrupt</translation>
        </message>
        <message>
            <source>IRQ</source>
            <translation>IRQ</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>Preemption Priority</source>
            <translation>Preemption Priority</translation>
        </message>
        <message>
            <source>Sub Priority</source>
            <translation>Sub Priority</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>NVIC Interrupt Table</source>
            <translation>NVIC Interrupt Table</translation>
        </message>
        <message>
            <source>Uses FREERTOS Function</source>
            <translation>Uses FREERTOS Function</translation>
        </message>
        <message>
            <source>%1: %2 to %3</source>
            <translation>%1: %2 to %3</translation>
        </message>
    </context>
    <context>
        <name>GenerateReport</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Failed to open the file. It may be in use or the path is wrong.</source>
            <translation>Failed to open the file. It may be in use or the path is wrong.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> Open Folder  </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save PDF file</source>
            <translation>Save PDF file</translation>
        </message>
        <message>
            <source>PDF file(*.pdf)</source>
            <translation>PDF file(*.pdf)</translation>
        </message>
        <message>
            <source>Generate report finished!</source>
            <translation>Generate report finished!</translation>
        </message>
        <message>
            <source> Preview Report  </source>
            <translation> Preview Report  </translation>
        </message>
        <message>
            <source>Varnex Technology</source>
            <translation>Varnex Technology</translation>
        </message>
        <message>
            <source>Configuration Report</source>
            <translation>Configuration Report</translation>
        </message>
        <message>
            <source>Series</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Package</source>
            <translation>Package</translation>
        </message>
        <message>
            <source>Pin Number</source>
            <translation>Pin Number</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>Pin Name</translation>
        </message>
        <message>
            <source>Pin Type</source>
            <translation>Pin Type</translation>
        </message>
        <message>
            <source>GPIO Structure</source>
            <translation>GPIO Structure</translation>
        </message>
        <message>
            <source>Signal Name</source>
            <translation>Signal Name</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Label</translation>
        </message>
        <message>
            <source>Save Pins Configuration Excel</source>
            <translation>Save Pins Configuration Excel</translation>
        </message>
        <message>
            <source>Excel(*.xlsx)</source>
            <translation>Excel(*.xlsx)</translation>
        </message>
        <message>
            <source>Generate the excel finished!</source>
            <translation>Generate the excel finished!</translation>
        </message>
        <message>
            <source> Preview File  </source>
            <translation> Preview File  </translation>
        </message>
        <message>
            <source>Pins Configuration</source>
            <translation>Pins Configuration</translation>
        </message>
        <message>
            <source>Clock Tree Configuration</source>
            <translation>Clock Tree Configuration</translation>
        </message>
        <message>
            <source>Core</source>
            <translation>Core</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Default: </source>
            <translation>Default: </translation>
        </message>
        <message>
            <source>Device Series</source>
            <translation>Device Series</translation>
        </message>
        <message>
            <source>Driver capability</source>
            <translation>Driver capability</translation>
        </message>
        <message>
            <source>Exporting the pins configuration to excel, Please Waiting...</source>
            <translation>Exporting the pins configuration to excel, Please Waiting...</translation>
        </message>
        <message>
            <source>Firmware Package Name and Version</source>
            <translation>Firmware Package Name and Version</translation>
        </message>
        <message>
            <source>Flash</source>
            <translation>Flash</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <source>GPIO mode</source>
            <translation>GPIO mode</translation>
        </message>
        <message>
            <source>GPIO type</source>
            <translation>GPIO type</translation>
        </message>
        <message>
            <source>Generated with</source>
            <translation>Generated with</translation>
        </message>
        <message>
            <source>MCU Information</source>
            <translation>MCU Information</translation>
        </message>
        <message>
            <source>Max: </source>
            <translation>Max: </translation>
        </message>
        <message>
            <source>Minimum Heap Size</source>
            <translation>Minimum Heap Size</translation>
        </message>
        <message>
            <source>Minimum Stack Size</source>
            <translation>Minimum Stack Size</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Output level</source>
            <translation>Output level</translation>
        </message>
        <message>
            <source>Overview</source>
            <translation>Overview</translation>
        </message>
        <message>
            <source>Pinout Configuration</source>
            <translation>Pinout Configuration</translation>
        </message>
        <message>
            <source>Product Line</source>
            <translation>Product Line</translation>
        </message>
        <message>
            <source>Project Folder</source>
            <translation>Project Folder</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Project Name</translation>
        </message>
        <message>
            <source>Project Settings</source>
            <translation>Project Settings</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Pull type</source>
            <translation>Pull type</translation>
        </message>
        <message>
            <source>SRAM</source>
            <translation>SRAM</translation>
        </message>
        <message>
            <source>Software Project</source>
            <translation>Software Project</translation>
        </message>
        <message>
            <source>Toolchain/IDE</source>
            <translation>Toolchain/IDE</translation>
        </message>
        <message>
            <source>VN48 Forge Board Configuration Report</source>
            <translation>VN48 Forge Board Configuration Report</translation>
        </message>
        <message>
            <source>VN48 ForgeBoard V</source>
            <translation>VN48 ForgeBoard V</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_HEADER</source>
            <translation>IMPORTANT NOTICE - PLEASE READ CAREFULLY</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_1</source>
            <translation>Purchasers are solely responsible for the choice, selection and use of Varnex Technology products. Varnex Technology assumes no liability for application assistance or for the design of purchasers' products; purchasers choose the products that suit their applications and verify them there.</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_2</source>
            <translation>No license, express or implied, to any intellectual property right is granted by Varnex Technology herein. Names of products or services of other makers appear for identification only and do not mean that Varnex Technology endorses those products, services or makers.</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_3</source>
            <translation>Varnex Technology products are sold under the terms and conditions of sale agreed at the time of the order. Varnex Technology gives no warranty beyond those terms, express or implied, including any warranty of merchantability or of fitness for a particular purpose.</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_4</source>
            <translation>Unless agreed in writing, Varnex Technology products are neither designed nor authorized for use in life-support equipment, aviation, aerospace, automotive safety, nuclear or military systems, or any other application in which a failure could lead to death, injury or severe damage to property or the environment.</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_5</source>
            <translation>Resale or use of Varnex Technology products under conditions that depart from the specifications stated in their documentation voids any warranty granted by Varnex Technology for those products.</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_FOOTER</source>
            <translation>Varnex Technology - All rights reserved</translation>
        </message>
        <message>
            <source>VN48C610_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C610_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C610_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C610_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C610_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C618_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C618_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C618_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C618_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C618_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C618_Info_6</source>
            <translation>(6) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48V618_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48V618_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48V618_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48V618_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48V618_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48V618_Info_6</source>
            <translation>(6) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C539_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C539_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C539_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C539_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C539_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C539_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48C539_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C539_Info_8</source>
            <translation>(8) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C539_Info_9</source>
            <translation>(9) The Ethernet MII and RMII pins need the high-speed driver setting (maximum drive strength) to meet the interface timing at 100 Mbit/s.</translation>
        </message>
        <message>
            <source>VN48C539_Info_10</source>
            <translation>(10) If the device boots from Flash and leaves PB2 not used, it is recommended to pull PB2 down to ground.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C536E_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_8</source>
            <translation>(8) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C536E_Info_9</source>
            <translation>(9) The HEXT pins can be used as GPIO when no external crystal is fitted; in bypass mode the external clock is fed to HEXT_IN and HEXT_OUT stays a GPIO.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48V536E_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_8</source>
            <translation>(8) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48V536E_Info_9</source>
            <translation>(9) The Ethernet MII and RMII pins need the high-speed driver setting (maximum drive strength) to meet the interface timing at 100 Mbit/s.</translation>
        </message>
        <message>
            <source>VN48C570_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C570_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C570_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C570_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C570_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C570_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48C570_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C570_Info_8</source>
            <translation>(8) Keep the analog inputs between VSSA and VDDA while the ADC converts; an input outside this range injects current and disturbs the conversions of the neighbouring channels.</translation>
        </message>
        <message>
            <source>VN48C570_Info_9</source>
            <translation>(9) When no backup battery is fitted, connect VBAT to VDD and decouple it with a 100 nF capacitor to ground.</translation>
        </message>
        <message>
            <source>VN48C574_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C574_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C574_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C574_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C574_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C574_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48C574_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C574_Info_8</source>
            <translation>(8) I/Os marked FTf can sink the 20 mA of Fast-mode Plus I2C when that mode is enabled for the pin.</translation>
        </message>
        <message>
            <source>VN48C574_Info_9</source>
            <translation>(9) While the USB device is enabled, its data pins DM and DP are 3.3 V pins and are not 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_1</source>
            <translation>(1) I = input, O = output, S = supply, RF= radio frequency</translation>
        </message>
        <message>
            <source>VN48RX574_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_4</source>
            <translation>(4) The RF pins connect to the antenna matching network only; they have no GPIO function and must not be loaded by other circuits.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48RX574_Info_6</source>
            <translation>(6) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_7</source>
            <translation>(7) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48RX574_Info_8</source>
            <translation>(8) When no backup battery is fitted, connect VBAT to VDD and decouple it with a 100 nF capacitor to ground.</translation>
        </message>
        <message>
            <source>VN48C536_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C536_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C536_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C536_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48C536_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48C536_Info_6</source>
            <translation>(6) After the first power-up of the backup domain PC13, PC14 and PC15 are general-purpose I/O. Afterwards their function depends on the backup-domain registers, which a system reset does not clear; see the battery backup domain chapter of the reference manual.</translation>
        </message>
        <message>
            <source>VN48C536_Info_7</source>
            <translation>(7) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C536_Info_8</source>
            <translation>(8) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C536_Info_9</source>
            <translation>(9) In packages of 64 pins or fewer VREF+ is bonded to VDDA and VREF- to VSSA inside the package.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_4</source>
            <translation>(4) Each I/O selects one of up to sixteen alternate functions through its multiplexer register; the functions listed in the pin table are the multiplexer choices of that pin, and an unlisted choice leaves the pin a general-purpose I/O.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_5</source>
            <translation>(5) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_6</source>
            <translation>(6) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C620_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C620_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C620_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C620_Info_4</source>
            <translation>(4) Each I/O selects one of up to sixteen alternate functions through its multiplexer register; the functions listed in the pin table are the multiplexer choices of that pin, and an unlisted choice leaves the pin a general-purpose I/O.</translation>
        </message>
        <message>
            <source>VN48C620_Info_5</source>
            <translation>(5) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C620_Info_6</source>
            <translation>(6) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C620_Info_7</source>
            <translation> </translation>
        </message>
        <message>
            <source>VN48C650_652_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_3</source>
            <translation>(3) I/Os marked FTf can sink the 20 mA of Fast-mode Plus I2C when that mode is enabled for the pin.</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_4</source>
            <translation>(4) Each I/O selects one of up to sixteen alternate functions through its multiplexer register; the functions listed in the pin table are the multiplexer choices of that pin, and an unlisted choice leaves the pin a general-purpose I/O.</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_5</source>
            <translation>(5) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_6</source>
            <translation>(6) While the USB device is enabled, its data pins DM and DP are 3.3 V pins and are not 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48E033_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48E033_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48E033_Info_3</source>
            <translation>(3) The SWD pins share PA13 and PA14 with general-purpose functions; keep a way to enter the debug mode under reset when they are reassigned.</translation>
        </message>
        <message>
            <source>VN48E033_Info_4</source>
            <translation>(4) NC pins are not bonded inside the package; leave them open or connect them to ground.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_4</source>
            <translation>(4) Each I/O selects one of up to sixteen alternate functions through its multiplexer register; the functions listed in the pin table are the multiplexer choices of that pin, and an unlisted choice leaves the pin a general-purpose I/O.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_5</source>
            <translation>(5) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_6</source>
            <translation>(6) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_7</source>
            <translation>(7) Keep the analog inputs between VSSA and VDDA while the ADC converts; an input outside this range injects current and disturbs the conversions of the neighbouring channels.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_4</source>
            <translation>(4) Functions shown in brackets are available only after remapping. A remap moves all signals of one group of a peripheral together; it is selected with the IOMUX remap registers and takes effect when the peripheral clock is enabled.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_5</source>
            <translation>(5) PC13, PC14 and PC15 are supplied through the power switch, which can sink only a limited current (3 mA). Only one of these pins may be used as an output at a time, at a speed not above 2 MHz and with a load not above 30 pF, and they must not be used as current sources (for example to drive an LED).</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_6</source>
            <translation>(6) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_7</source>
            <translation>(7) BOOT0 selects the boot memory together with BOOT1 or the user option bytes. Tie it to ground through a 10 kOhm resistor when the device always boots from the main Flash memory.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_8</source>
            <translation>(8) In packages of 64 pins or fewer VREF+ is bonded to VDDA and VREF- to VSSA inside the package.</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_9</source>
            <translation>(9) Every VDD/VSS pair needs its own 100 nF decoupling capacitor close to the pins, and one 4.7 uF capacitor is shared by all VDD pins.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_1</source>
            <translation>(1) I = input, O = output, S = supply.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_2</source>
            <translation>(2) FT = 5 V tolerant.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_3</source>
            <translation>(3) TC = standard 3.3 V I/O: the pin must not be driven above VDD + 0.3 V.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_4</source>
            <translation>(4) Each I/O selects one of up to sixteen alternate functions through its multiplexer register; the functions listed in the pin table are the multiplexer choices of that pin, and an unlisted choice leaves the pin a general-purpose I/O.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_5</source>
            <translation>(5) After reset the debug pins are in their debug function: SWDIO with an internal pull-up and SWCLK with an internal pull-down. Using them as GPIO disconnects the debugger.</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_6</source>
            <translation>(6) When no backup battery is fitted, connect VBAT to VDD and decouple it with a 100 nF capacitor to ground.</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Disable</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>Peripherals and Middlewares Configuration</source>
            <translation>Peripherals and Middlewares Configuration</translation>
        </message>
        <message>
            <source>Parameter Setting</source>
            <translation>Parameter Setting</translation>
        </message>
        <message>
            <source>Sequence Diagram</source>
            <translation>Sequence Diagram</translation>
        </message>
        <message>
            <source>System Configuration</source>
            <translation>System Configuration</translation>
        </message>
        <message>
            <source> GPIO Configuration</source>
            <translation> GPIO Configuration</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source> DMA Configuration</source>
            <translation> DMA Configuration</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA Request</translation>
        </message>
        <message>
            <source>Nothing configuration in DMA Service.</source>
            <translation>Nothing configuration in DMA Service.</translation>
        </message>
        <message>
            <source>DMA request Settings:</source>
            <translation>DMA request Settings:</translation>
        </message>
        <message>
            <source> EDMA Configuration</source>
            <translation> EDMA Configuration</translation>
        </message>
        <message>
            <source>EDMA Request</source>
            <translation>EDMA Request</translation>
        </message>
        <message>
            <source>Nothing configuration in EDMA Service.</source>
            <translation>Nothing configuration in EDMA Service.</translation>
        </message>
        <message>
            <source>EDMA request Settings:</source>
            <translation>EDMA request Settings:</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priority</translation>
        </message>
        <message>
            <source> NVIC Configuration</source>
            <translation> NVIC Configuration</translation>
        </message>
        <message>
            <source>NVIC Interrupt Table</source>
            <translation>NVIC Interrupt Table</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>Preemption Priority</source>
            <translation>Preemption Priority</translation>
        </message>
        <message>
            <source>Sub Priority</source>
            <translation>Sub Priority</translation>
        </message>
        <message>
            <source>Uses FREERTOS Function</source>
            <translation>Uses FREERTOS Function</translation>
        </message>
        <message>
            <source>Unused</source>
            <translation>Unused</translation>
        </message>
        <message>
            <source>%1 could not be opened: no application took it.</source>
            <translation>%1 could not be opened: no application took it.</translation>
        </message>
    </context>
    <context>
        <name>CustomLineEdit1</name>
        <message>
            <source>Undo	Ctrl+Z</source>
            <translation>Undo	Ctrl+Z</translation>
        </message>
        <message>
            <source>Redo	Ctrl+Y</source>
            <translation>Redo	Ctrl+Y</translation>
        </message>
        <message>
            <source>Cut	Ctrl+X</source>
            <translation>Cut	Ctrl+X</translation>
        </message>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>Copy	Ctrl+C</translation>
        </message>
        <message>
            <source>Paste	Ctrl+V</source>
            <translation>Paste	Ctrl+V</translation>
        </message>
        <message>
            <source>Delete	Del</source>
            <translation>Delete	Del</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>Select All	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>DescriptionFile</name>
        <message>
            <source>The device file %1 names descriptions outside the chip database. These modules are unavailable:
%2</source>
            <translation>The device file %1 names descriptions outside the chip database. These modules are unavailable:
%2</translation>
        </message>
    </context>
    <context>
        <name>InterfaceLanguage</name>
        <message>
            <source>The interface language could not be saved in %1. It applies until the program closes; the next start may use another language.</source>
            <translation>The interface language could not be saved in %1. It applies until the program closes; the next start may use another language.</translation>
        </message>
    </context>
    <context>
        <name>CustomFileSystemModel</name>
        <message>
            <source>Project</source>
            <translation>Project</translation>
        </message>
    </context>
    <context>
        <name>MyQsciScintilla</name>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>EnCoding</source>
            <translation>EnCoding</translation>
        </message>
    </context>
    <context>
        <name>FindDialog</name>
        <message>
            <source>Find</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Find what</source>
            <translation>Find what</translation>
        </message>
        <message>
            <source>Backward direction</source>
            <translation>Backward direction</translation>
        </message>
        <message>
            <source>Match whole word only</source>
            <translation>Match whole word only</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>Match case</translation>
        </message>
        <message>
            <source>Wrap around</source>
            <translation>Wrap around</translation>
        </message>
        <message>
            <source>Find Next(F3)</source>
            <translation>Find Next(F3)</translation>
        </message>
        <message>
            <source>Find Prev(F4)</source>
            <translation>Find Prev(F4)</translation>
        </message>
        <message>
            <source>Counter(ALT+C)</source>
            <translation>Counter(ALT+C)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>What find is null !</source>
            <translation>What find is null !</translation>
        </message>
        <message>
            <source>what find is null !</source>
            <translation>what find is null !</translation>
        </message>
        <message>
            <source>Document not open!</source>
            <translation>Document not open!</translation>
        </message>
        <message>
            <source>cant't find text '%1'</source>
            <translation>cant't find text '%1'</translation>
        </message>
        <message>
            <source>no more find text '%1'</source>
            <translation>no more find text '%1'</translation>
        </message>
        <message>
            <source>The mode of the current document does not allow this operation.</source>
            <translation>The mode of the current document does not allow this operation.</translation>
        </message>
        <message>
            <source>count %1 times with '%2'</source>
            <translation>count %1 times with '%2'</translation>
        </message>
    </context>
    <context>
        <name>GenerateProjectThread</name>
        <message>
            <source>The new files of the project could not be flushed to the disk.</source>
            <translation>The new files of the project could not be flushed to the disk.</translation>
        </message>
        <message>
            <source>The files of the new firmware package could not be put in place; the project keeps its libraries and middlewares as they were.</source>
            <translation>The files of the new firmware package could not be put in place; the project keeps its libraries and middlewares as they were.</translation>
        </message>
        <message>
            <source>Skipped the %1 entry "%2": a file name holds only letters, digits, '_', '.' and '-'</source>
            <translation>Skipped the %1 entry "%2": a file name holds only letters, digits, '_', '.' and '-'</translation>
        </message>
        <message>
            <source>used driver</source>
            <translation>used driver</translation>
        </message>
        <message>
            <source>driver</source>
            <translation>driver</translation>
        </message>
        <message>
            <source>generated file</source>
            <translation>generated file</translation>
        </message>
        <message>
            <source>Stopped while %1: this and the later steps were not done.</source>
            <translation>Stopped while %1: this and the later steps were not done.</translation>
        </message>
        <message>
            <source>copying the firmware package</source>
            <translation>copying the firmware package</translation>
        </message>
        <message>
            <source>The firmware package folder %1 does not exist.</source>
            <translation>The firmware package folder %1 does not exist.</translation>
        </message>
        <message>
            <source>The toolchain has no project templates.</source>
            <translation>The toolchain has no project templates.</translation>
        </message>
        <message>
            <source>%1: no linker file fits its flash size of %2 KB.</source>
            <translation>%1: no linker file fits its flash size of %2 KB.</translation>
        </message>
        <message>
            <source>Cannot create the project folder %1.</source>
            <translation>Cannot create the project folder %1.</translation>
        </message>
        <message>
            <source>Cannot copy %1 to %2.</source>
            <translation>Cannot copy %1 to %2.</translation>
        </message>
        <message>
            <source>Cannot create %1.</source>
            <translation>Cannot create %1.</translation>
        </message>
        <message>
            <source>Cannot copy the template %1.</source>
            <translation>Cannot copy the template %1.</translation>
        </message>
        <message>
            <source>Cannot copy the startup file %1.</source>
            <translation>Cannot copy the startup file %1.</translation>
        </message>
        <message>
            <source>Cannot copy the linker file %1.</source>
            <translation>Cannot copy the linker file %1.</translation>
        </message>
        <message>
            <source>removing stale generated files</source>
            <translation>removing stale generated files</translation>
        </message>
        <message>
            <source>copying the middleware files</source>
            <translation>copying the middleware files</translation>
        </message>
        <message>
            <source>Cannot copy the middleware files.</source>
            <translation>Cannot copy the middleware files.</translation>
        </message>
        <message>
            <source>writing the stack and heap sizes</source>
            <translation>writing the stack and heap sizes</translation>
        </message>
        <message>
            <source>Cannot read %1.</source>
            <translation>Cannot read %1.</translation>
        </message>
        <message>
            <source>%1 holds no %2 line in the expected form.</source>
            <translation>%1 holds no %2 line in the expected form.</translation>
        </message>
        <message>
            <source>Cannot write %1.</source>
            <translation>Cannot write %1.</translation>
        </message>
        <message>
            <source>writing the toolchain project</source>
            <translation>writing the toolchain project</translation>
        </message>
        <message>
            <source>The toolchain has no project writer.</source>
            <translation>The toolchain has no project writer.</translation>
        </message>
        <message>
            <source>This version cannot write %1 project files yet.</source>
            <translation>This version cannot write %1 project files yet.</translation>
        </message>
        <message>
            <source>The %1 project files could not be written: %2</source>
            <translation>The %1 project files could not be written: %2</translation>
        </message>
        <message>
            <source>The %1 project files could not be written.</source>
            <translation>The %1 project files could not be written.</translation>
        </message>
        <message>
            <source>The firmware package %1 lacks files the project needs: %2</source>
            <translation>The firmware package %1 lacks files the project needs: %2</translation>
        </message>
    </context>
    <context>
        <name>ProjectFileOps</name>
        <message>
            <source>source folder "%1" leaves the firmware pack</source>
            <translation>source folder "%1" leaves the firmware pack</translation>
        </message>
        <message>
            <source>file name "%1" is not a plain file name</source>
            <translation>file name "%1" is not a plain file name</translation>
        </message>
        <message>
            <source>target folder "%1" is neither inc/ nor src/</source>
            <translation>target folder "%1" is neither inc/ nor src/</translation>
        </message>
        <message>
            <source>Kept %1: the user code it holds could not be saved to %2</source>
            <translation>Kept %1: the user code it holds could not be saved to %2</translation>
        </message>
        <message>
            <source>Skipped generated file name "%1": not a plain file name</source>
            <translation>Skipped generated file name "%1": not a plain file name</translation>
        </message>
        <message>
            <source>Skipped pack file entry %1%2: %3</source>
            <translation>Skipped pack file entry %1%2: %3</translation>
        </message>
        <message>
            <source>The firmware pack has no middlewares/3rd_party folder for %1</source>
            <translation>The firmware pack has no middlewares/3rd_party folder for %1</translation>
        </message>
        <message>
            <source>Cannot create %1</source>
            <translation>Cannot create %1</translation>
        </message>
        <message>
            <source>The firmware pack lacks %1%2</source>
            <translation>The firmware pack lacks %1%2</translation>
        </message>
        <message>
            <source>Cannot copy %1 to %2</source>
            <translation>Cannot copy %1 to %2</translation>
        </message>
    </context>
    <context>
        <name>VN48MCUPLL</name>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>Allowed: %1 MHz to %2 MHz; typed: "%3".</source>
            <translation>Allowed: %1 MHz to %2 MHz; typed: "%3".</translation>
        </message>
        <message>
            <source>Allowed: %1 to %2; typed: "%3".</source>
            <translation>Allowed: %1 to %2; typed: "%3".</translation>
        </message>
        <message>
            <source>The system clock</source>
            <translation>The system clock</translation>
        </message>
        <message>
            <source>The AHB clock</source>
            <translation>The AHB clock</translation>
        </message>
        <message>
            <source>The SysTick clock</source>
            <translation>The SysTick clock</translation>
        </message>
        <message>
            <source>The APB1 clock</source>
            <translation>The APB1 clock</translation>
        </message>
        <message>
            <source>The APB1 timer clock</source>
            <translation>The APB1 timer clock</translation>
        </message>
        <message>
            <source>The APB2 clock</source>
            <translation>The APB2 clock</translation>
        </message>
        <message>
            <source>The APB2 timer clock</source>
            <translation>The APB2 timer clock</translation>
        </message>
        <message>
            <source>The APB3 clock</source>
            <translation>The APB3 clock</translation>
        </message>
        <message>
            <source>The ADC clock</source>
            <translation>The ADC clock</translation>
        </message>
        <message>
            <source>The USB clock</source>
            <translation>The USB clock</translation>
        </message>
        <message>
            <source>The PLL output</source>
            <translation>The PLL output</translation>
        </message>
        <message>
            <source>A clock</source>
            <translation>A clock</translation>
        </message>
        <message>
            <source>The %1 clock</source>
            <translation>The %1 clock</translation>
        </message>
        <message>
            <source>%1 is %2 MHz, above its limit of %3 MHz.</source>
            <translation>%1 is %2 MHz, above its limit of %3 MHz.</translation>
        </message>
        <message>
            <source>%1 is %2 MHz, below its limit of %3 MHz.</source>
            <translation>%1 is %2 MHz, below its limit of %3 MHz.</translation>
        </message>
        <message>
            <source>Clock configuration: a clock is beyond its limit, nothing is generated.</source>
            <translation>Clock configuration: a clock is beyond its limit, nothing is generated.</translation>
        </message>
        <message>
            <source>The system clock cannot be %1 MHz exactly from the chosen source; it is %2 MHz.</source>
            <translation>The system clock cannot be %1 MHz exactly from the chosen source; it is %2 MHz.</translation>
        </message>
        <message>
            <source>APB%1 /%2 would make the APB%1 clock %3 MHz, above its limit of %4 MHz; the divider stays /%5.</source>
            <translation>APB%1 /%2 would make the APB%1 clock %3 MHz, above its limit of %4 MHz; the divider stays /%5.</translation>
        </message>
        <message>
            <source>Clock configuration: %1 clocks are beyond their limits, nothing is generated.</source>
            <translation>Clock configuration: %1 clocks are beyond their limits, nothing is generated.</translation>
        </message>
    </context>
    <context>
        <name>VN48C536EPLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll input clock source range 2-16MHz!</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
    </context>
    <context>
        <name>HttpsDownload</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Abort</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Invalid URL : </source>
            <translation>Invalid URL : </translation>
        </message>
        <message>
            <source>Overwrite Existing File</source>
            <translation>Overwrite Existing File</translation>
        </message>
        <message>
            <source> already exists in the current directory. Overwrite?</source>
            <translation> already exists in the current directory. Overwrite?</translation>
        </message>
        <message>
            <source>Unable to save the file </source>
            <translation>Unable to save the file </translation>
        </message>
        <message>
            <source>Download failed: </source>
            <translation>Download failed: </translation>
        </message>
        <message>
            <source>too many redirections</source>
            <translation>too many redirections</translation>
        </message>
        <message>
            <source>the address is not https: %1</source>
            <translation>the address is not https: %1</translation>
        </message>
        <message>
            <source>SSL Errors</source>
            <translation>SSL Errors</translation>
        </message>
        <message>
            <source>One or more SSL errors has occurred: 
%1</source>
            <translation>One or more SSL errors has occurred: 
%1</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached (%2). Check the network connection and try again.</source>
            <translation>The server %1 cannot be reached (%2). Check the network connection and try again.</translation>
        </message>
        <message>
            <source>no connection is allowed to it</source>
            <translation>no connection is allowed to it</translation>
        </message>
        <message>
            <source>no answer within %1 seconds</source>
            <translation>no answer within %1 seconds</translation>
        </message>
        <message>
            <source>the server sent more than %1 bytes</source>
            <translation>the server sent more than %1 bytes</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Download Progress</source>
            <translation>Download Progress</translation>
        </message>
        <message>
            <source>Downloading %1.</source>
            <translation>Downloading %1.</translation>
        </message>
    </context>
    <context>
        <name>NewVersionCheck</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>A new version of "VN48 Forge Board" has been detected, do you want to download it?</source>
            <translation>A new version of "VN48 Forge Board" has been detected, do you want to download it?</translation>
        </message>
        <message>
            <source>Don't show this dialog box again</source>
            <translation>Don't show this dialog box again</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>The current tool is the latest version.</source>
            <translation>The current tool is the latest version.</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>Select directory</translation>
        </message>
        <message>
            <source>Download succeeded, storage location: </source>
            <translation>Download succeeded, storage location: </translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> Open Folder  </translation>
        </message>
        <message>
            <source>it names no version of %1</source>
            <translation>it names no version of %1</translation>
        </message>
        <message>
            <source>"%1" is not a version number</source>
            <translation>"%1" is not a version number</translation>
        </message>
        <message>
            <source>The version description from the server could not be read (%1), so it is not known whether a newer version exists.</source>
            <translation>The version description from the server could not be read (%1), so it is not known whether a newer version exists.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>ToolchainWriter</name>
        <message>
            <source>The toolchain project could not be written.</source>
            <translation>The toolchain project could not be written.</translation>
        </message>
        <message>
            <source>Written before the failure: %1</source>
            <translation>Written before the failure: %1</translation>
        </message>
        <message>
            <source>Cannot read %1.</source>
            <translation>Cannot read %1.</translation>
        </message>
        <message>
            <source>%1 is not well-formed XML.</source>
            <translation>%1 is not well-formed XML.</translation>
        </message>
        <message>
            <source>%1 holds no %2 in the expected form; the file was left as it was.</source>
            <translation>%1 holds no %2 in the expected form; the file was left as it was.</translation>
        </message>
        <message>
            <source>Cannot write %1.</source>
            <translation>Cannot write %1.</translation>
        </message>
        <message>
            <source>Cannot give %1 the project's name.</source>
            <translation>Cannot give %1 the project's name.</translation>
        </message>
        <message>
            <source>The flash or RAM size of %1 is not known; no project file was touched.</source>
            <translation>The flash or RAM size of %1 is not known; no project file was touched.</translation>
        </message>
    </context>
    <context>
        <name>VN48V536EPLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll input clock source range 2-16MHz!</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
    </context>
    <context>
        <name>VN48C539PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll input clock source range 2-16MHz!</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
    </context>
    <context>
        <name>VN48C570PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll input clock source range 2-16MHz!</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_All</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Creating "inc" folder error!</source>
            <translation>Creating "inc" folder error!</translation>
        </message>
        <message>
            <source>Creating "src" folder error!</source>
            <translation>Creating "src" folder error!</translation>
        </message>
        <message>
            <source>The peripheral group "%1" of the chip database cannot name a file; no code was generated.</source>
            <translation>The peripheral group "%1" of the chip database cannot name a file; no code was generated.</translation>
        </message>
        <message>
            <source>Code generation for %1 is not available yet.</source>
            <translation>Code generation for %1 is not available yet.</translation>
        </message>
        <message>
            <source>%1: it waits with fb_delay_ms, which the time base of the SYSTEM page gives; choose a Timebase Source there.</source>
            <translation>%1: it waits with fb_delay_ms, which the time base of the SYSTEM page gives; choose a Timebase Source there.</translation>
        </message>
        <message>
            <source>LWIP: it runs on the Ethernet MAC; set up the EMAC page.</source>
            <translation>LWIP: it runs on the Ethernet MAC; set up the EMAC page.</translation>
        </message>
        <message>
            <source>%1 label "%2": a label is a C name of at most %3 letters, digits and underscores.</source>
            <translation>%1 label "%2": a label is a C name of at most %3 letters, digits and underscores.</translation>
        </message>
        <message>
            <source>These values cannot go into the generated code; nothing was written:</source>
            <translation>These values cannot go into the generated code; nothing was written:</translation>
        </message>
        <message>
            <source>%1 label "%2": it gives the name %3, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</source>
            <translation>%1 label "%2": it gives the name %3, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</translation>
        </message>
    </context>
    <context>
        <name>FileProblem</name>
        <message>
            <source>creating it failed (%1); the old file is kept</source>
            <translation>creating it failed (%1); the old file is kept</translation>
        </message>
        <message>
            <source>flushing the new files below it to the disk failed (%1); they are removed, the old files are kept</source>
            <translation>flushing the new files below it to the disk failed (%1); they are removed, the old files are kept</translation>
        </message>
        <message>
            <source>the file does not exist</source>
            <translation>the file does not exist</translation>
        </message>
        <message>
            <source>this is a folder, not a file</source>
            <translation>this is a folder, not a file</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>the file cannot be read</translation>
        </message>
        <message>
            <source>the file is too large</source>
            <translation>the file is too large</translation>
        </message>
        <message>
            <source>elements are nested too deeply at line %1</source>
            <translation>elements are nested too deeply at line %1</translation>
        </message>
        <message>
            <source>the file declares a document type at line %1</source>
            <translation>the file declares a document type at line %1</translation>
        </message>
        <message>
            <source>the file is damaged at line %1</source>
            <translation>the file is damaged at line %1</translation>
        </message>
        <message>
            <source>this is not a design file</source>
            <translation>this is not a design file</translation>
        </message>
        <message>
            <source>the design does not name its chip completely</source>
            <translation>the design does not name its chip completely</translation>
        </message>
        <message>
            <source>the folder does not exist</source>
            <translation>the folder does not exist</translation>
        </message>
        <message>
            <source>the folder is not writable</source>
            <translation>the folder is not writable</translation>
        </message>
        <message>
            <source>the file is write-protected</source>
            <translation>the file is write-protected</translation>
        </message>
        <message>
            <source>the file could not be written completely</source>
            <translation>the file could not be written completely</translation>
        </message>
        <message>
            <source>flushing it to the disk failed (%1); the old file is kept</source>
            <translation>flushing it to the disk failed (%1); the old file is kept</translation>
        </message>
        <message>
            <source>closing it failed (%1); the old file is kept</source>
            <translation>closing it failed (%1); the old file is kept</translation>
        </message>
        <message>
            <source>putting it in place of the old file failed (%1); the old file is kept</source>
            <translation>putting it in place of the old file failed (%1); the old file is kept</translation>
        </message>
        <message>
            <source>the file was replaced, but flushing its folder to the disk failed (%1)</source>
            <translation>the file was replaced, but flushing its folder to the disk failed (%1)</translation>
        </message>
        <message>
            <source>writing it failed (%1); the old file is kept</source>
            <translation>writing it failed (%1); the old file is kept</translation>
        </message>
    </context>
    <context>
        <name>SettingsFile</name>
        <message>
            <source>A setting could not be saved in %1. It applies until the program closes.</source>
            <translation>A setting could not be saved in %1. It applies until the program closes.</translation>
        </message>
    </context>
    <context>
        <name>ParamSettingWidget</name>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
    </context>
    <context>
        <name>OneParamWidget</name>
        <message>
            <source>Parameter Description</source>
            <translation>Parameter Description</translation>
        </message>
        <message>
            <source>Dependency</source>
            <translation>Dependency</translation>
        </message>
        <message>
            <source>"%1" takes values from %2 to %3: the %4 typed was set to %5.</source>
            <translation>"%1" takes values from %2 to %3: the %4 typed was set to %5.</translation>
        </message>
        <message>
            <source>%1 is past the numbers "%2" can hold: the value stays %3.</source>
            <translation>%1 is past the numbers "%2" can hold: the value stays %3.</translation>
        </message>
        <message>
            <source>Each part of "%1" takes values from 0 to 255: %2 was set to %3.</source>
            <translation>Each part of "%1" takes values from 0 to 255: %2 was set to %3.</translation>
        </message>
    </context>
    <context>
        <name>GPIOSettingWidget</name>
        <message>
            <source>Output level</source>
            <translation>Output level</translation>
        </message>
        <message>
            <source>GPIO type</source>
            <translation>GPIO type</translation>
        </message>
        <message>
            <source>Pull type</source>
            <translation>Pull type</translation>
        </message>
        <message>
            <source>GPIO mode</source>
            <translation>GPIO mode</translation>
        </message>
        <message>
            <source>Driver capability</source>
            <translation>Driver capability</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Label</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>Pin Name</translation>
        </message>
        <message>
            <source>Signal on Pin</source>
            <translation>Signal on Pin</translation>
        </message>
        <message>
            <source>Modified</source>
            <translation>Modified</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Search: </source>
            <translation>Search: </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
    </context>
    <context>
        <name>ParamRules</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>At this clock the bit timing gives %1 kbit/s, not the %2 kbit/s it was chosen for; no prescaler and segments give %2 kbit/s.</source>
            <translation>At this clock the bit timing gives %1 kbit/s, not the %2 kbit/s it was chosen for; no prescaler and segments give %2 kbit/s.</translation>
        </message>
        <message>
            <source> parameter setting is incorrect. </source>
            <translation> parameter setting is incorrect. </translation>
        </message>
        <message>
            <source> Clock Frequency must be less than or equal to </source>
            <translation> Clock Frequency must be less than or equal to </translation>
        </message>
        <message>
            <source>MHz and less than or equal to APB2 clock </source>
            <translation>MHz and less than or equal to APB2 clock </translation>
        </message>
        <message>
            <source>. Please set </source>
            <translation>. Please set </translation>
        </message>
        <message>
            <source> more than </source>
            <translation> more than </translation>
        </message>
        <message>
            <source> Clock Frequency is </source>
            <translation> Clock Frequency is </translation>
        </message>
        <message>
            <source>Due to the low I2S clock, the maximum value that can be set is </source>
            <translation>Due to the low I2S clock, the maximum value that can be set is </translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider stays /%6.</source>
            <translation>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider stays /%6.</translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider is now /%6, the fastest within the limit.</source>
            <translation>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider is now /%6, the fastest within the limit.</translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz.</source>
            <translation>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz.</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate stays %7.</source>
            <translation>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate stays %7.</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate is now %7, the highest within them.</source>
            <translation>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate is now %7, the highest within them.</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz.</source>
            <translation>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz.</translation>
        </message>
    </context>
    <context>
        <name>ProCheckBox</name>
        <message>
            <source>Conflict with:</source>
            <translation>Conflict with:</translation>
        </message>
        <message>
            <source>The following signals are not found in all pins, you can switch pin remapping in SCFG: </source>
            <translation>The following signals are not found in all pins, you can switch pin remapping in SCFG: </translation>
        </message>
    </context>
    <context>
        <name>ProComboBox</name>
        <message>
            <source>Conflict with:</source>
            <translation>Conflict with:</translation>
        </message>
        <message>
            <source>The following signals are not found in all pins, you can switch pin remapping in SCFG: </source>
            <translation>The following signals are not found in all pins, you can switch pin remapping in SCFG: </translation>
        </message>
    </context>
    <context>
        <name>Mid_ParamSettingWidget</name>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
    </context>
    <context>
        <name>DMASettingWidget</name>
        <message>
            <source>DMA Request Settings</source>
            <translation>DMA Request Settings</translation>
        </message>
        <message>
            <source>EDMA Request Settings</source>
            <translation>EDMA Request Settings</translation>
        </message>
        <message>
            <source>DMA Request Generator Settings</source>
            <translation>DMA Request Generator Settings</translation>
        </message>
        <message>
            <source>EDMA Request Generator Settings</source>
            <translation>EDMA Request Generator Settings</translation>
        </message>
        <message>
            <source>DMA Request Synchronization Settings</source>
            <translation>DMA Request Synchronization Settings</translation>
        </message>
        <message>
            <source>EDMA Request Synchronization Settings</source>
            <translation>EDMA Request Synchronization Settings</translation>
        </message>
        <message>
            <source>Double memory mode</source>
            <translation>Double memory mode</translation>
        </message>
        <message>
            <source>2D Mode</source>
            <translation>2D Mode</translation>
        </message>
        <message>
            <source>2D mode</source>
            <translation>2D mode</translation>
        </message>
        <message>
            <source>Linked table transfer Mode</source>
            <translation>Linked table transfer Mode</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priority</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>No available DMA channels for configurated peripherals!</source>
            <translation>No available DMA channels for configurated peripherals!</translation>
        </message>
        <message>
            <source>No available DMA requests for configurated peripherals!</source>
            <translation>No available DMA requests for configurated peripherals!</translation>
        </message>
        <message>
            <source>No available DMA request!</source>
            <translation>No available DMA request!</translation>
        </message>
        <message>
            <source>No available channel for configurated DMA Request! </source>
            <translation>No available channel for configurated DMA Request! </translation>
        </message>
        <message>
            <source> has been used</source>
            <translation> has been used</translation>
        </message>
        <message>
            <source>EDMA Request</source>
            <translation>EDMA Request</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA Request</translation>
        </message>
        <message>
            <source>DMA Request Parameters</source>
            <translation>DMA Request Parameters</translation>
        </message>
        <message>
            <source>EDMA Request Parameters</source>
            <translation>EDMA Request Parameters</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Tasks_Config</name>
        <message>
            <source>The task name may have at most %1 characters</source>
            <translation>The task name may have at most %1 characters</translation>
        </message>
        <message>
            <source>The input length of this parameter must be &lt;= configMAX_TASK_NAME_LEN</source>
            <translation>The input length of this parameter must be &lt;= configMAX_TASK_NAME_LEN</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Queues_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Times_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
        <message>
            <source>Set configUSE_TIMERS to Enable first</source>
            <translation>Set configUSE_TIMERS to Enable first</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Events_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Mutexes_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
        <message>
            <source>Set configUSE_MUTEXES to Enable first</source>
            <translation>Set configUSE_MUTEXES to Enable first</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_RecursiveMutexes_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
        <message>
            <source>Set configUSE_RECURSIVE_MUTEXES to Enable first</source>
            <translation>Set configUSE_RECURSIVE_MUTEXES to Enable first</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_BinarySemaphores_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_CountingSemaphores_Config</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>The input string does not conform to the naming rules of C language</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> already exists, please choose another one! </translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>Please enter numbers</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>Enter NULL, a number or a variable name, optionally with a leading &amp;</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>Enter a C type name</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>Unknown choice</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>Input error, input range is </translation>
        </message>
        <message>
            <source>Set configUSE_COUNTING_SEMAPHORES to Enable first</source>
            <translation>Set configUSE_COUNTING_SEMAPHORES to Enable first</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_HeapUsage_Config</name>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Heap size: %1</source>
            <translation>Heap size: %1</translation>
        </message>
        <message>
            <source>Heap used: %1</source>
            <translation>Heap used: %1</translation>
        </message>
        <message>
            <source>Heap left: %1</source>
            <translation>Heap left: %1</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_USB</name>
        <message>
            <source>The USB_DEVICE page has no parameter %1.</source>
            <translation>The USB_DEVICE page has no parameter %1.</translation>
        </message>
        <message>
            <source>usb_conf.h has no define %1.</source>
            <translation>usb_conf.h has no define %1.</translation>
        </message>
        <message>
            <source>The USB_DEVICE parameter %1 is not a byte count: %2</source>
            <translation>The USB_DEVICE parameter %1 is not a byte count: %2</translation>
        </message>
        <message>
            <source>%1 cannot be completed: the file or one of its USB sections is missing.</source>
            <translation>%1 cannot be completed: the file or one of its USB sections is missing.</translation>
        </message>
        <message>
            <source>The USB_DEVICE parameter %1 cannot go into a descriptor: %2</source>
            <translation>The USB_DEVICE parameter %1 cannot go into a descriptor: %2</translation>
        </message>
        <message>
            <source>The class header has no define %1.</source>
            <translation>The class header has no define %1.</translation>
        </message>
        <message>
            <source>%1 is missing from the include folder: install the firmware package of the chip and generate again.</source>
            <translation>%1 is missing from the include folder: install the firmware package of the chip and generate again.</translation>
        </message>
        <message>
            <source>%1 cannot be written.</source>
            <translation>%1 cannot be written.</translation>
        </message>
        <message>
            <source>%1 lacks the line the second core's definitions follow: %2</source>
            <translation>%1 lacks the line the second core's definitions follow: %2</translation>
        </message>
        <message>
            <source>%1 is missing from the source folder: both USB cores run its class, and the second core needs this copy of the firmware package's class source. Prepare the project files again and generate.</source>
            <translation>%1 is missing from the source folder: both USB cores run its class, and the second core needs this copy of the firmware package's class source. Prepare the project files again and generate.</translation>
        </message>
        <message>
            <source>%1 is missing from the source folder: install the firmware package of the chip and generate again.</source>
            <translation>%1 is missing from the source folder: install the firmware package of the chip and generate again.</translation>
        </message>
        <message>
            <source>The USB_HOST page has no parameter %1.</source>
            <translation>The USB_HOST page has no parameter %1.</translation>
        </message>
        <message>
            <source>The %1 parameter %2 is not a size: %3</source>
            <translation>The %1 parameter %2 is not a size: %3</translation>
        </message>
    </context>
    <context>
        <name>Mid_ParamSettingConfiguration</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>The sum of endpoint transmit and receive FIFO sizes must be less than or equal to </source>
            <translation>The sum of endpoint transmit and receive FIFO sizes must be less than or equal to </translation>
        </message>
        <message>
            <source> must be less than or equal to </source>
            <translation> must be less than or equal to </translation>
        </message>
    </context>
    <context>
        <name>ParamGroupList</name>
        <message>
            <source>Expand All</source>
            <translation>Expand All</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Fold All</translation>
        </message>
    </context>
    <context>
        <name>VN48C574PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>PackArchive</name>
        <message>
            <source>The file cannot be read.</source>
            <translation>The file cannot be read.</translation>
        </message>
        <message>
            <source>The file is not a zip archive.</source>
            <translation>The file is not a zip archive.</translation>
        </message>
        <message>
            <source>The archive is damaged.</source>
            <translation>The archive is damaged.</translation>
        </message>
        <message>
            <source>The archive is damaged at %1.</source>
            <translation>The archive is damaged at %1.</translation>
        </message>
        <message>
            <source>The archive holds no files.</source>
            <translation>The archive holds no files.</translation>
        </message>
        <message>
            <source>Two entries have the name %1.</source>
            <translation>Two entries have the name %1.</translation>
        </message>
        <message>
            <source>An entry name is not valid text: %1.</source>
            <translation>An entry name is not valid text: %1.</translation>
        </message>
        <message>
            <source>The entry %1 would be written outside the package folder.</source>
            <translation>The entry %1 would be written outside the package folder.</translation>
        </message>
        <message>
            <source>The entry %1 is a link or a special file.</source>
            <translation>The entry %1 is a link or a special file.</translation>
        </message>
        <message>
            <source>The entry %1 is damaged (CRC error).</source>
            <translation>The entry %1 is damaged (CRC error).</translation>
        </message>
        <message>
            <source>The package unpacks to more than %1 MB.</source>
            <translation>The package unpacks to more than %1 MB.</translation>
        </message>
        <message>
            <source>The entry %1 unpacks to more than its archive can plausibly hold.</source>
            <translation>The entry %1 unpacks to more than its archive can plausibly hold.</translation>
        </message>
        <message>
            <source>Not enough free disk space: the package needs %1 MB.</source>
            <translation>Not enough free disk space: the package needs %1 MB.</translation>
        </message>
        <message>
            <source>The entry %1 could not be written: the disk is full or the folder is not writable.</source>
            <translation>The entry %1 could not be written: the disk is full or the folder is not writable.</translation>
        </message>
        <message>
            <source>The unpacking was stopped.</source>
            <translation>The unpacking was stopped.</translation>
        </message>
        <message>
            <source>The entry %1 names the package folder itself, not a file or a folder in it.</source>
            <translation>The entry %1 names the package folder itself, not a file or a folder in it.</translation>
        </message>
        <message>
            <source>The entry %1 is a file, and other entries need a folder of that name.</source>
            <translation>The entry %1 is a file, and other entries need a folder of that name.</translation>
        </message>
        <message>
            <source>The name or the path of the entry %1 is longer than a file system takes (a name at most %2 bytes, a path at most %3).</source>
            <translation>The name or the path of the entry %1 is longer than a file system takes (a name at most %2 bytes, a path at most %3).</translation>
        </message>
    </context>
    <context>
        <name>TextRules</name>
        <message>
            <source>A USB string descriptor holds printable Latin-1 characters only.</source>
            <translation>A USB string descriptor holds printable Latin-1 characters only.</translation>
        </message>
        <message>
            <source>A USB string descriptor cannot hold quotes or backslashes.</source>
            <translation>A USB string descriptor cannot hold quotes or backslashes.</translation>
        </message>
        <message>
            <source>A USB string descriptor holds at most %1 characters.</source>
            <translation>A USB string descriptor holds at most %1 characters.</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_LWIP</name>
        <message>
            <source>fb_lwip.c: %1 "%2" is no address of four parts 0 to 255; %3 keeps the template's address</source>
            <translation>fb_lwip.c: %1 "%2" is no address of four parts 0 to 255; %3 keeps the template's address</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it is not the inc folder of a project, so no port folder is replaced</source>
            <translation>sys_arch.h stays in %1: it is not the inc folder of a project, so no port folder is replaced</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: %2 cannot be made</source>
            <translation>sys_arch.h stays in %1: %2 cannot be made</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it cannot be copied to %2</source>
            <translation>sys_arch.h stays in %1: it cannot be copied to %2</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it cannot be placed in %2</source>
            <translation>sys_arch.h stays in %1: it cannot be placed in %2</translation>
        </message>
    </context>
    <context>
        <name>OP_Configuration_Diagram</name>
        <message>
            <source>ModeType1_point1</source>
            <translation>1.The opamp_out can be redirected internally to an ADC channel by setting OPOUTSEL bit.
In this case, the GPIO corresponding to OP_OUT can be released for another purpose.

2.Formula: Vout = (VINP - VINM) * A     A: amplifier open loop gain.
If external resistors R3 and R4 are connected as shown in this figure, then A = (1 + R3/R4).</translation>
        </message>
        <message>
            <source>ModeType2_point1</source>
            <translation>1.The opamp_out can be redirected internally to an ADC channel by setting OPOUTSEL bit.
In this case, the GPIO corresponding to OP_OUT can be released for another purpose.

2.Formula: Vout = VINP</translation>
        </message>
        <message>
            <source>ModeType3_point1</source>
            <translation>1.The opamp_out can be redirected internally to an ADC channel by setting OPOUTSEL bit.
In this case, the GPIO corresponding to OP_OUT can be released for another purpose.

2.Formula: Vout = VINP (1 + R1/R2)</translation>
        </message>
        <message>
            <source>ModeType4_point1</source>
            <translation>1.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2)</translation>
        </message>
        <message>
            <source>ModeType5_point1</source>
            <translation>1.The opamp_out can be redirected internally to an ADC channel by setting OPOUTSEL bit.
In this case, the GPIO corresponding to OP_OUT can be released for another purpose.

2.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2); in this case,INM is 
connected to GND.
Inverting gain calculation formula: △Vout = - (R1/R2) * △VINM; in this case,INPx is 
connected to Vref (reference voltage).
Select an appropriate Vref value to ensure that the OPA input and output voltages are within 
the specified range.</translation>
        </message>
        <message>
            <source>ModeType6_point1</source>
            <translation>1.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2); in this case, INM is
onnected to GND.
Inverting gain calculation formula: △Vout = - (R1/R2) * △VINM; in this case, INPx is 
connected to Vref (reference voltage).
Select an appropriate Vref value to ensure that the OPA input and output voltages are within 
the specified range.</translation>
        </message>
    </context>
    <context>
        <name>VN48C610PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48E033PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>TMR_Configuration_Diagram</name>
        <message>
            <source>External clock</source>
            <translation>External clock</translation>
        </message>
    </context>
    <context>
        <name>VN48RX574PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C620PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C611PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>VN48C615PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL clock / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL clock / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>Can not support pll clock less than</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>VN48C618PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
    </context>
    <context>
        <name>VN48V618PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
    </context>
    <context>
        <name>VN48C512PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS clock</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.Need to enable "hext" in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>VN48C516PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS clock</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.Need to enable "hext" in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>VN48C650PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 1, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output 2, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 2, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Useage limited:</source>
            <translation>Useage limited:</translation>
        </message>
        <message>
            <source>Temperature range - 40~85 degree. </source>
            <translation>Temperature range - 40~85 degree. </translation>
        </message>
        <message>
            <source>VDD must over 3.0V. </source>
            <translation>VDD must over 3.0V. </translation>
        </message>
    </context>
    <context>
        <name>VN48C652PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 1, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output 2, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 2, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Useage limited:</source>
            <translation>Useage limited:</translation>
        </message>
        <message>
            <source>Temperature range - 40~85 degree. </source>
            <translation>Temperature range - 40~85 degree. </translation>
        </message>
        <message>
            <source>VDD must over 3.0V. </source>
            <translation>VDD must over 3.0V. </translation>
        </message>
    </context>
    <context>
        <name>VN48C680PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>Can not support apb3clk greater than</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C681PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>Can not support apb3clk greater than</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C683PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>Can not support apb3clk greater than</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C697PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>Can not support apb1clk greater than</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>Can not support apb2clk greater than</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>Need to enable "USART1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>Need to enable "USART2" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>Need to enable "USART3" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>Need to enable "I2C1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>Need to enable "ADC" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS clock</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5 external clock input error! </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>Can not support I2SF5 clock greater than</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.Need to enable "hext" in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</translation>
        </message>
    </context>
    <context>
        <name>VN48D240PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 1, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>APB1 clock</source>
            <translation>APB1 clock</translation>
        </message>
        <message>
            <source>apb1 clock</source>
            <translation>apb1 clock</translation>
        </message>
        <message>
            <source>High speed external clock</source>
            <translation>High speed external clock</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>Can not support apb3clk greater than</translation>
        </message>
    </context>
    <context>
        <name>VN48D244PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>Low speed internal clock</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>Low speed external crystal</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>High speed external crystal</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>High speed internal clock</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>System clock</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC clock</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext input error!</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk input error!</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>Can not support sclk greater than</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>Can not support pll clock greater than</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>When FREERTOS is activated, this option is invalid.</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms input error!</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns input error!</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL clock</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>Clock output 1, Need to enable in "Pin out Configuration--CRM".</translation>
        </message>
        <message>
            <source>APB1 clock</source>
            <translation>APB1 clock</translation>
        </message>
        <message>
            <source>apb1 clock</source>
            <translation>apb1 clock</translation>
        </message>
        <message>
            <source>High speed external clock</source>
            <translation>High speed external clock</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>Can not support apb3clk greater than</translation>
        </message>
    </context>
    <context>
        <name>NetworkFetch</name>
        <message>
            <source>the download helper could not be started</source>
            <translation>the download helper could not be started</translation>
        </message>
        <message>
            <source>the download helper ended without a result</source>
            <translation>the download helper ended without a result</translation>
        </message>
    </context>
    <context>
        <name>PllFactorPage</name>
        <message>
            <source>No value from %1 to %2 keeps the PLL and every clock within its limits; %3 stays %4.</source>
            <translation>No value from %1 to %2 keeps the PLL and every clock within its limits; %3 stays %4.</translation>
        </message>
        <message>
            <source>The system clock cannot stay %1 MHz, above its limit of %2 MHz: with the PLL in %3 mode it is %4 MHz.</source>
            <translation>The system clock cannot stay %1 MHz, above its limit of %2 MHz: with the PLL in %3 mode it is %4 MHz.</translation>
        </message>
        <message>
            <source>The system clock cannot be %1 MHz exactly with the PLL in %2 mode; it is %3 MHz.</source>
            <translation>The system clock cannot be %1 MHz exactly with the PLL in %2 mode; it is %3 MHz.</translation>
        </message>
        <message>
            <source>normal</source>
            <translation>normal</translation>
        </message>
        <message>
            <source>flexible</source>
            <translation>flexible</translation>
        </message>
    </context>
    <context>
        <name>UserCodeMerge</name>
        <message>
            <source>the new file has no region of this name</source>
            <translation>the new file has no region of this name</translation>
        </message>
        <message>
            <source>the new file has fewer regions of this name, and the ones before it took them</source>
            <translation>the new file has fewer regions of this name, and the ones before it took them</translation>
        </message>
        <message>
            <source>its end marker is missing</source>
            <translation>its end marker is missing</translation>
        </message>
        <message>
            <source>its begin marker is missing</source>
            <translation>its begin marker is missing</translation>
        </message>
        <message>
            <source>other user code markers stand inside it, so neither it nor a region inside it was carried</source>
            <translation>other user code markers stand inside it, so neither it nor a region inside it was carried</translation>
        </message>
        <message>
            <source>its markers cross those of region %1</source>
            <translation>its markers cross those of region %1</translation>
        </message>
    </context>
    <context>
        <name>QFileDialog</name>
        <message>
            <source>Look in:</source>
            <translation>Look in:</translation>
        </message>
        <message>
            <source>File &amp;name:</source>
            <translation>File &amp;name:</translation>
        </message>
        <message>
            <source>Files of type:</source>
            <translation>Files of type:</translation>
        </message>
        <message>
            <source>Directory:</source>
            <translation>Directory:</translation>
        </message>
        <message>
            <source>&amp;Choose</source>
            <translation>&amp;Choose</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Open</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Forward</translation>
        </message>
        <message>
            <source>Parent Directory</source>
            <translation>Parent Directory</translation>
        </message>
        <message>
            <source>Create New Folder</source>
            <translation>Create New Folder</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>List View</translation>
        </message>
        <message>
            <source>Detail View</source>
            <translation>Detail View</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>New Folder</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>&amp;New Folder</translation>
        </message>
        <message>
            <source>&amp;Rename</source>
            <translation>&amp;Rename</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Show &amp;hidden files</source>
            <translation>Show &amp;hidden files</translation>
        </message>
        <message>
            <source>Directories</source>
            <translation>Directories</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>All Files (*)</translation>
        </message>
        <message>
            <source>Folder</source>
            <comment>All other platforms</comment>
            <translation>Folder</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 File</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Drive</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <comment>All other platforms</comment>
            <translation>Shortcut</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>Recent Places</source>
            <translation>Recent Places</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Are you sure you want to delete '%1'?</source>
            <translation>Are you sure you want to delete '%1'?</translation>
        </message>
        <message>
            <source>'%1' is write protected.
Do you want to delete it anyway?</source>
            <translation>'%1' is write protected.
Do you want to delete it anyway?</translation>
        </message>
        <message>
            <source>Could not delete directory.</source>
            <translation>Could not delete directory.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 already exists.
Do you want to replace it?</translation>
        </message>
        <message>
            <source>%1
File not found.
Please verify the correct file name was given.</source>
            <translation>%1
File not found.
Please verify the correct file name was given.</translation>
        </message>
        <message>
            <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
            <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
        </message>
    </context>
    <context>
        <name>QFileSystemModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Date Modified</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>My Computer</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Invalid filename</translation>
        </message>
        <message>
            <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
            <translation>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;No</translation>
        </message>
    </context>
</TS>
