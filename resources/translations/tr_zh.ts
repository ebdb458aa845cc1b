<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageService</name>
    <message><source>Information</source><translation>提示</translation></message>
    <message><source>Warning</source><translation>警告</translation></message>
    <message><source>Error</source><translation>错误</translation></message>
    <message><source>Question</source><translation>询问</translation></message>
    <message><source>Ok</source><translation>确定</translation></message>
    <message><source>Yes</source><translation>是</translation></message>
    <message><source>No</source><translation>否</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Yes1</source><translation>是</translation></message>
</context>
<context>
    <name>MainWindow</name>
    <message><source>        VN48 Forge Board</source><translation>        VN48 Forge Board</translation></message>
    <message><source>Language:</source><translation>语言：</translation></message>
    <message><source>English</source><translation>英文</translation></message>
    <message><source>Chinese</source><translation>中文</translation></message>
    <message><source>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</source><translation>欢迎使用 VN48 Forge Board！请选择以下任一方式开始新设计或继续已有设计。</translation></message>
    <message><source>Start a new Design</source><translation>新建设计</translation></message>
    <message><source>New</source><translation>新建</translation></message>
    <message><source>Open an Existing Design</source><translation>打开已有设计</translation></message>
    <message><source>Open</source><translation>打开</translation></message>
    <message><source>a saved .VFBP file to continue your design.</source><translation>已保存的 .VFBP 文件，继续您的设计。</translation></message>
    <message><source>Recent Designs</source><translation>最近的设计</translation></message>
    <message><source>To TXT</source><translation>导出 TXT</translation></message>
    <message><source>From TXT</source><translation>导入 TXT</translation></message>
    <message><source>Select directory</source><translation>选择文件夹</translation></message>
</context>
<context>
    <name>DeviceChooser</name>
    <message><source>Device Search:</source><translation>器件搜索：</translation></message>
    <message><source>Product Line:</source><translation>产品线：</translation></message>
    <message><source>Device Serials:</source><translation>器件系列：</translation></message>
    <message><source>Device:</source><translation>器件：</translation></message>
    <message><source>Core:</source><translation>内核：</translation></message>
    <message><source>Frequency:</source><translation>主频：</translation></message>
    <message><source>Package:</source><translation>封装：</translation></message>
    <message><source>Flash:</source><translation>闪存：</translation></message>
    <message><source>SRAM:</source><translation>SRAM：</translation></message>
    <message><source>Default: </source><translation>默认：</translation></message>
    <message><source>Max: </source><translation>最大：</translation></message>
</context>
<context>
    <name>New_Design_Select</name>
    <message><source>New Design</source><translation>新建设计</translation></message>
    <message><source>New</source><translation>新建</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>NewDesignPlaceholder</name>
    <message><source>New design</source><translation>新设计</translation></message>
    <message><source>Series: %1
Device: %2
Package: %3</source><translation>系列：%1
器件：%2
封装：%3</translation></message>
</context>
<context>
    <name>VersionAbout</name>
    <message><source>About</source><translation>关于</translation></message>
    <message><source>Configuration and code generation for VN48 microcontrollers</source><translation>VN48 微控制器配置与代码生成工具</translation></message>
</context>
<context>
    <name>CustomLineEdit</name>
    <message><source>Undo	Ctrl+Z</source><translation>撤销	Ctrl+Z</translation></message>
    <message><source>Redo	Ctrl+Y</source><translation>重做	Ctrl+Y</translation></message>
    <message><source>Cut	Ctrl+X</source><translation>剪切	Ctrl+X</translation></message>
    <message><source>Copy	Ctrl+C</source><translation>复制	Ctrl+C</translation></message>
    <message><source>Paste	Ctrl+V</source><translation>粘贴	Ctrl+V</translation></message>
    <message><source>Delete	Del</source><translation>删除	Del</translation></message>
    <message><source>Select All	Ctrl+A</source><translation>全选	Ctrl+A</translation></message>
</context>
<context>
    <name>CustomQTextBrowser</name>
    <message><source>Copy	Ctrl+C</source><translation>复制	Ctrl+C</translation></message>
    <message><source>Select All	Ctrl+A</source><translation>全选	Ctrl+A</translation></message>
</context>
<context>
    <name>ComboBoxForGPIOPinName</name>
    <message><source>This pin has already been used.</source><translation>该引脚已被使用。</translation></message>
</context>
</TS>
