<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MessageService</name>
    <message><source>Information</source><translation>Information</translation></message>
    <message><source>Warning</source><translation>Warning</translation></message>
    <message><source>Error</source><translation>Error</translation></message>
    <message><source>Question</source><translation>Question</translation></message>
    <message><source>Ok</source><translation>Ok</translation></message>
    <message><source>Yes</source><translation>Yes</translation></message>
    <message><source>No</source><translation>No</translation></message>
    <message><source>Cancel</source><translation>Cancel</translation></message>
    <message><source>Yes1</source><translation>Yes</translation></message>
</context>
<context>
    <name>MainWindow</name>
    <message><source>        VN48 Forge Board</source><translation>        VN48 Forge Board</translation></message>
    <message><source>Language:</source><translation>Language:</translation></message>
    <message><source>English</source><translation>English</translation></message>
    <message><source>Chinese</source><translation>Chinese</translation></message>
    <message><source>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</source><translation>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</translation></message>
    <message><source>Start a new Design</source><translation>Start a new Design</translation></message>
    <message><source>New</source><translation>New</translation></message>
    <message><source>Open an Existing Design</source><translation>Open an Existing Design</translation></message>
    <message><source>Open</source><translation>Open</translation></message>
    <message><source>a saved .VFBP file to continue your design.</source><translation>a saved .VFBP file to continue your design.</translation></message>
    <message><source>Recent Designs</source><translation>Recent Designs</translation></message>
    <message><source>To TXT</source><translation>To TXT</translation></message>
    <message><source>From TXT</source><translation>From TXT</translation></message>
    <message><source>Select directory</source><translation>Select directory</translation></message>
</context>
<context>
    <name>DeviceChooser</name>
    <message><source>Device Search:</source><translation>Device Search:</translation></message>
    <message><source>Product Line:</source><translation>Product Line:</translation></message>
    <message><source>Device Serials:</source><translation>Device Serials:</translation></message>
    <message><source>Device:</source><translation>Device:</translation></message>
    <message><source>Core:</source><translation>Core:</translation></message>
    <message><source>Frequency:</source><translation>Frequency:</translation></message>
    <message><source>Package:</source><translation>Package:</translation></message>
    <message><source>Flash:</source><translation>Flash:</translation></message>
    <message><source>SRAM:</source><translation>SRAM:</translation></message>
    <message><source>Default: </source><translation>Default: </translation></message>
    <message><source>Max: </source><translation>Max: </translation></message>
</context>
<context>
    <name>New_Design_Select</name>
    <message><source>New Design</source><translation>New Design</translation></message>
    <message><source>New</source><translation>New</translation></message>
    <message><source>Cancel</source><translation>Cancel</translation></message>
</context>
<context>
    <name>NewDesignPlaceholder</name>
    <message><source>New design</source><translation>New design</translation></message>
    <message><source>Series: %1
Device: %2
Package: %3</source><translation>Series: %1
Device: %2
Package: %3</translation></message>
</context>
<context>
    <name>VersionAbout</name>
    <message><source>About</source><translation>About</translation></message>
    <message><source>Configuration and code generation for VN48 microcontrollers</source><translation>Configuration and code generation for VN48 microcontrollers</translation></message>
</context>
<context>
    <name>CustomLineEdit</name>
    <message><source>Undo	Ctrl+Z</source><translation>Undo	Ctrl+Z</translation></message>
    <message><source>Redo	Ctrl+Y</source><translation>Redo	Ctrl+Y</translation></message>
    <message><source>Cut	Ctrl+X</source><translation>Cut	Ctrl+X</translation></message>
    <message><source>Copy	Ctrl+C</source><translation>Copy	Ctrl+C</translation></message>
    <message><source>Paste	Ctrl+V</source><translation>Paste	Ctrl+V</translation></message>
    <message><source>Delete	Del</source><translation>Delete	Del</translation></message>
    <message><source>Select All	Ctrl+A</source><translation>Select All	Ctrl+A</translation></message>
</context>
<context>
    <name>CustomQTextBrowser</name>
    <message><source>Copy	Ctrl+C</source><translation>Copy	Ctrl+C</translation></message>
    <message><source>Select All	Ctrl+A</source><translation>Select All	Ctrl+A</translation></message>
</context>
<context>
    <name>ComboBoxForGPIOPinName</name>
    <message><source>This pin has already been used.</source><translation>This pin has already been used.</translation></message>
</context>
</TS>
