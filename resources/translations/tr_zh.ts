<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>MessageService</name>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>询问</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Yes1</source>
            <translation>是</translation>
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
            <translation>语言：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英文</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>Welcome! To get started with VN48 Forge Board, please use one of the below options to start or continue your design.</source>
            <translation>欢迎使用 VN48 Forge Board！请选择以下任一方式开始新设计或继续已有设计。</translation>
        </message>
        <message>
            <source>Start a new Design</source>
            <translation>新建设计</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Open an Existing Design</source>
            <translation>打开已有设计</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>a saved .VFBP file to continue your design.</source>
            <translation>已保存的 .VFBP 文件，继续您的设计。</translation>
        </message>
        <message>
            <source>Recent Designs</source>
            <translation>最近的设计</translation>
        </message>
        <message>
            <source>To TXT</source>
            <translation>导出 TXT</translation>
        </message>
        <message>
            <source>From TXT</source>
            <translation>导入 TXT</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Design file (*.VFBP)</source>
            <translation>设计文件 (*.VFBP)</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>File is not exists!</source>
            <translation>文件不存在！</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Are you sure to open this design file?</source>
            <translation>确定要打开此设计文件吗？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The chip database has no description of the chosen device.</source>
            <translation>芯片数据库中没有所选器件的描述。</translation>
        </message>
    </context>
    <context>
        <name>DeviceChooser</name>
        <message>
            <source>Device Search:</source>
            <translation>器件搜索：</translation>
        </message>
        <message>
            <source>Product Line:</source>
            <translation>产品线：</translation>
        </message>
        <message>
            <source>Device Serials:</source>
            <translation>器件系列：</translation>
        </message>
        <message>
            <source>Device:</source>
            <translation>器件：</translation>
        </message>
        <message>
            <source>Core:</source>
            <translation>内核：</translation>
        </message>
        <message>
            <source>Frequency:</source>
            <translation>主频：</translation>
        </message>
        <message>
            <source>Package:</source>
            <translation>封装：</translation>
        </message>
        <message>
            <source>Flash:</source>
            <translation>闪存：</translation>
        </message>
        <message>
            <source>SRAM:</source>
            <translation>SRAM：</translation>
        </message>
        <message>
            <source>Default: </source>
            <translation>默认：</translation>
        </message>
        <message>
            <source>Max: </source>
            <translation>最大：</translation>
        </message>
    </context>
    <context>
        <name>New_Design_Select</name>
        <message>
            <source>New Design</source>
            <translation>新建设计</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>VersionAbout</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Configuration and code generation for VN48 microcontrollers</source>
            <translation>VN48 微控制器配置与代码生成工具</translation>
        </message>
    </context>
    <context>
        <name>CustomLineEdit</name>
        <message>
            <source>Undo	Ctrl+Z</source>
            <translation>撤销	Ctrl+Z</translation>
        </message>
        <message>
            <source>Redo	Ctrl+Y</source>
            <translation>重做	Ctrl+Y</translation>
        </message>
        <message>
            <source>Cut	Ctrl+X</source>
            <translation>剪切	Ctrl+X</translation>
        </message>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>复制	Ctrl+C</translation>
        </message>
        <message>
            <source>Paste	Ctrl+V</source>
            <translation>粘贴	Ctrl+V</translation>
        </message>
        <message>
            <source>Delete	Del</source>
            <translation>删除	Del</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>全选	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>CustomQTextBrowser</name>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>复制	Ctrl+C</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>全选	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxForGPIOPinName</name>
        <message>
            <source>This pin has already been used.</source>
            <translation>该引脚已被使用。</translation>
        </message>
    </context>
    <context>
        <name>FormConfiguration</name>
        <message>
            <source>New Design</source>
            <translation>新建设计</translation>
        </message>
        <message>
            <source>Open Design</source>
            <translation>打开设计</translation>
        </message>
        <message>
            <source>Save Design</source>
            <translation>保存设计</translation>
        </message>
        <message>
            <source>Design Save As</source>
            <translation>设计另存为</translation>
        </message>
        <message>
            <source>Package Manager</source>
            <translation>固件包管理</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>生成报告</translation>
        </message>
        <message>
            <source>Generate Pin Configuration Excel</source>
            <translation>生成引脚配置表格</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英文</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>Generate code</source>
            <translation>生成代码</translation>
        </message>
        <message>
            <source>Open Manual</source>
            <translation>打开手册</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>版本</translation>
        </message>
        <message>
            <source>New version download</source>
            <translation>新版本下载</translation>
        </message>
        <message>
            <source>Go to Varnex home page</source>
            <translation>访问Varnex主页</translation>
        </message>
        <message>
            <source>Reset All Configurations</source>
            <translation>重置所有配置</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Resent Design</source>
            <translation>最近的设计</translation>
        </message>
        <message>
            <source>Pin out &amp; Configuration</source>
            <translation>引脚与配置</translation>
        </message>
        <message>
            <source>Clock Configuration</source>
            <translation>时钟配置</translation>
        </message>
        <message>
            <source>Code View</source>
            <translation>代码预览</translation>
        </message>
        <message>
            <source>Loading......</source>
            <translation>加载中......</translation>
        </message>
        <message>
            <source>Generate code, Please Waiting...</source>
            <translation>正在生成代码，请稍候...</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Can't open manual!</source>
            <translation>无法打开手册！</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>询问</translation>
        </message>
        <message>
            <source>Are you sure to switch language?</source>
            <translation>确定要切换语言吗？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Yes1</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The current design will be closed. Would you like to save the design?</source>
            <translation>当前设计将被关闭，是否保存设计？</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>This version cannot save designs yet. The design was not saved and the window stays open; answer No to close it without saving.</source>
            <translation>此版本尚不能保存设计。设计未保存，窗口保持打开；选择“否”可不保存而关闭。</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>VN48 Forge Board Design File (*.VFBP)</source>
            <translation>VN48 Forge Board 设计文件 (*.VFBP)</translation>
        </message>
        <message>
            <source>Save file finished!</source>
            <translation>保存文件完成！</translation>
        </message>
        <message>
            <source>The current design will be closed before creating a new design. Would you like to save the design?</source>
            <translation>创建新设计前将关闭当前设计。是否保存当前设计？</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Design file (*.VFBP)</source>
            <translation>设计文件 (*.VFBP)</translation>
        </message>
        <message>
            <source>File is not exists!</source>
            <translation>文件不存在！</translation>
        </message>
        <message>
            <source>Are you sure to open this design file?</source>
            <translation>确定要打开此设计文件吗？</translation>
        </message>
        <message>
            <source>The current all configurations will be reset. Please confirm whether to continue?</source>
            <translation>当前所有配置将被复位。请确认是否继续？</translation>
        </message>
        <message>
            <source>Reset succeed!</source>
            <translation>复位成功！</translation>
        </message>
        <message>
            <source>Code generation is not available in this version.</source>
            <translation>此版本尚不能生成代码。</translation>
        </message>
        <message>
            <source>This version cannot look for a newer version.</source>
            <translation>此版本尚不能检查新版本。</translation>
        </message>
        <message>
            <source>%1 on %2: cleared, the pin of its group is taken</source>
            <translation>%2 上的 %1：已清除，其信号组的引脚已被占用</translation>
        </message>
        <message>
            <source>%1: moved from %2 to %3</source>
            <translation>%1：已从 %2 移到 %3</translation>
        </message>
        <message>
            <source>These entries of the design file do not fit the device and were left out:</source>
            <translation>设计文件中的以下条目与器件不符，已被忽略：</translation>
        </message>
        <message>
            <source>Signals of one peripheral stood on the pins of two groups; they now form one group:</source>
            <translation>同一外设的信号位于两个信号组的引脚上；现已归为一组：</translation>
        </message>
        <message>
            <source>The design file stays as it is until you save the design.</source>
            <translation>在保存设计之前，设计文件保持不变。</translation>
        </message>
        <message>
            <source>The list of recent designs could not be saved in %1. The designs themselves are not affected.</source>
            <translation>最近设计列表无法保存到 %1。设计文件本身不受影响。</translation>
        </message>
    </context>
    <context>
        <name>PeripheralsConfig</name>
        <message>
            <source>Module Categories</source>
            <translation>模块分类</translation>
        </message>
        <message>
            <source>Peripherals</source>
            <translation>外设</translation>
        </message>
        <message>
            <source>Middlewares</source>
            <translation>中间件</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Unavailable: the device file names its description outside the chip database.</source>
            <translation>不可用：器件文件指定的描述文件位于芯片数据库之外。</translation>
        </message>
    </context>
    <context>
        <name>ChipView</name>
        <message>
            <source>Pin layout</source>
            <translation>引脚布局</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>Zoom Reset</source>
            <translation>重置缩放</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Clockwise rotate</source>
            <translation>顺时针旋转</translation>
        </message>
        <message>
            <source>Anti-clockwise rotate</source>
            <translation>逆时针旋转</translation>
        </message>
        <message>
            <source>%1 on %2</source>
            <translation>%2 上的 %1</translation>
        </message>
        <message>
            <source>Moving the signal group to its new pins clears:
%1

Continue?</source>
            <translation>将信号组移到新引脚会清除：
%1

是否继续？</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>提问</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>IP_ModeAndConfiguration</name>
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>The modes and parameters of this peripheral cannot be set in this version.</source>
            <translation>此版本尚不能设置该外设的模式和参数。</translation>
        </message>
    </context>
    <context>
        <name>Mid_ModeAndConfiguration</name>
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>The modes and parameters of this middleware cannot be set in this version.</source>
            <translation>此版本尚不能设置该中间件的模式和参数。</translation>
        </message>
    </context>
    <context>
        <name>GPIO_Configuration</name>
        <message>
            <source>GPIO Configuration</source>
            <translation>GPIO配置</translation>
        </message>
        <message>
            <source>Pin Number</source>
            <translation>引脚编号</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>引脚名称</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>信号</translation>
        </message>
        <message>
            <source>User Label</source>
            <translation>用户标签</translation>
        </message>
        <message>
            <source>The pins that can carry a signal. A pin's user label can be typed in its row; its GPIO settings cannot be changed in this version.</source>
            <translation>可承载信号的引脚。引脚的用户标签可在其所在行输入；此版本尚不能修改其GPIO设置。</translation>
        </message>
    </context>
    <context>
        <name>NVIC_Configuration</name>
        <message>
            <source>NVIC Configuration</source>
            <translation>NVIC配置</translation>
        </message>
        <message>
            <source>The interrupts in use and their priorities; they cannot be changed in this version.</source>
            <translation>正在使用的中断及其优先级；此版本尚不能修改。</translation>
        </message>
    </context>
    <context>
        <name>DMA_Configuration</name>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA请求</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>In use</source>
            <translation>使用中</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>可用</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>The requests that the DMA channels can serve; they cannot be assigned in this version.</source>
            <translation>DMA通道可服务的请求；此版本尚不能分配。</translation>
        </message>
    </context>
    <context>
        <name>VN48PLLConfig</name>
        <message>
            <source>Clock Configuration</source>
            <translation>时钟配置</translation>
        </message>
        <message>
            <source>The clock tree keeps its default settings; it cannot be edited in this version.</source>
            <translation>时钟树保持默认设置；此版本尚不能编辑。</translation>
        </message>
    </context>
    <context>
        <name>FormCodeView</name>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Close All But This</source>
            <translation>除此之外全部关闭</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>全部关闭</translation>
        </message>
    </context>
    <context>
        <name>ProjectSetting</name>
        <message>
            <source>Project Settings</source>
            <translation>工程设置</translation>
        </message>
        <message>
            <source>Generate code</source>
            <translation>生成代码</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>工程名称</translation>
        </message>
        <message>
            <source>Project Location</source>
            <translation>工程位置</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Toolchain/IDE</source>
            <translation>工具链/IDE</translation>
        </message>
        <message>
            <source>Keep User Code when re-generating</source>
            <translation>重新生成时保留用户代码</translation>
        </message>
        <message>
            <source>Set all free pins as analog</source>
            <translation>将所有空闲引脚设为模拟</translation>
        </message>
        <message>
            <source>Generate peripheral initialization as a pair of '.c/.h' files per peripheral</source>
            <translation>为每个外设生成一对 '.c/.h' 初始化文件</translation>
        </message>
        <message>
            <source>Add all firmware libraries files into the project</source>
            <translation>将所有固件库文件加入工程</translation>
        </message>
        <message>
            <source>Add only the necessary firmware libraries files into the project</source>
            <translation>只将必要的固件库文件加入工程</translation>
        </message>
        <message>
            <source>Linker Settings</source>
            <translation>链接设置</translation>
        </message>
        <message>
            <source>Minimum Heap Size (0x)</source>
            <translation>最小堆大小 (0x)</translation>
        </message>
        <message>
            <source>Minimum Stack Size (0x)</source>
            <translation>最小栈大小 (0x)</translation>
        </message>
        <message>
            <source>MCU and Firmware Package</source>
            <translation>MCU 与固件包</translation>
        </message>
        <message>
            <source>Firmware Relative Path</source>
            <translation>固件相对路径</translation>
        </message>
        <message>
            <source>Copy libraries into the project folder</source>
            <translation>将库复制到工程文件夹</translation>
        </message>
        <message>
            <source>Package Version</source>
            <translation>固件包版本</translation>
        </message>
        <message>
            <source>Package Manager</source>
            <translation>固件包管理</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用 FREERTOS 时此选项无效。</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>The firmware package of %1 does not exist, please click "Package Manager" to install the firmware package.</source>
            <translation>%1 的固件包不存在，请点击“固件包管理”安装固件包。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Project name or project location is empty!</source>
            <translation>工程名称或工程位置为空！</translation>
        </message>
        <message>
            <source>The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and the characters '_', '.' and '-' (not "..").</source>
            <translation>工程名称只能包含字母 A 到 Z 和 a 到 z、数字 0 到 9 以及字符 '_'、'.' 和 '-'（不能是 ".."）。</translation>
        </message>
        <message>
            <source> already exists, do you want to overwrite it?</source>
            <translation> 已存在，是否覆盖？</translation>
        </message>
        <message>
            <source>"Minimum Heap Size" input error!</source>
            <translation>“最小堆大小”输入错误！</translation>
        </message>
        <message>
            <source>"Minimum Stack Size" input error!</source>
            <translation>“最小栈大小”输入错误！</translation>
        </message>
        <message>
            <source>"Minimum Heap Size" input error, cannot be greater than SRAM size(0x</source>
            <translation>“最小堆大小”输入错误，不能大于 SRAM 大小(0x</translation>
        </message>
        <message>
            <source>"Minimum Stack Size" input error, cannot be greater than SRAM size(0x</source>
            <translation>“最小栈大小”输入错误，不能大于 SRAM 大小(0x</translation>
        </message>
        <message>
            <source>The Firmware Package(%1) by the Project is not available, Please confirm whether to continue?</source>
            <translation>工程所需的固件包(%1)不可用，请确认是否继续？</translation>
        </message>
        <message>
            <source>Generate code, Please Waiting...</source>
            <translation>正在生成代码，请稍候...</translation>
        </message>
        <message>
            <source>The project could not be written in time and was stopped, Please confirm whether to continue?</source>
            <translation>工程未能及时写完，已停止，请确认是否继续？</translation>
        </message>
        <message>
            <source>Failed to copy firmware package file, Please confirm whether to continue?</source>
            <translation>复制固件包文件失败，请确认是否继续？</translation>
        </message>
        <message>
            <source>Failed to write the stack and heap sizes, Please confirm whether to continue?</source>
            <translation>写入栈和堆大小失败，请确认是否继续？</translation>
        </message>
        <message>
            <source>Failure to Config Project file! Please confirm whether to continue?</source>
            <translation>配置工程文件失败！请确认是否继续？</translation>
        </message>
        <message>
            <source>Middlewares requires firmware package support, please install firmware in "Package Manager"!</source>
            <translation>中间件需要固件包支持，请在“固件包管理”中安装固件包！</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>Package Manager</source>
            <translation>固件包管理</translation>
        </message>
        <message>
            <source>Firmware packages cannot be installed or removed in this version.</source>
            <translation>此版本尚不能安装或删除固件包。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>DesignFileWriter</name>
        <message>
            <source>Save file error!</source>
            <translation>保存文件错误！</translation>
        </message>
    </context>
    <context>
        <name>DesignFileReader</name>
        <message>
            <source>Open file error, can not get MCU information!</source>
            <translation>打开文件错误，无法获取MCU信息！</translation>
        </message>
        <message>
            <source>Open file error, MCU in file not supported.</source>
            <translation>打开文件错误，不支持文件中的MCU。</translation>
        </message>
        <message>
            <source>Open file error, MCU package in file not supported.</source>
            <translation>打开文件错误，不支持文件中的MCU封装。</translation>
        </message>
        <message>
            <source>%1: the device has no such peripheral or page</source>
            <translation>%1：该器件没有此外设或页面</translation>
        </message>
        <message>
            <source>pin %1: the package has no such pin</source>
            <translation>引脚 %1：该封装没有此引脚</translation>
        </message>
        <message>
            <source>pin %1: it does not offer %2</source>
            <translation>引脚 %1：不提供 %2</translation>
        </message>
        <message>
            <source>pin %1: "%2" is no assignment state</source>
            <translation>引脚 %1："%2" 不是有效的分配状态</translation>
        </message>
        <message>
            <source>GPIO settings of pin %1: the package has no such pin</source>
            <translation>引脚 %1 的 GPIO 设置：该封装没有此引脚</translation>
        </message>
    </context>
    <context>
        <name>PinQGraphicsRectItem</name>
        <message>
            <source>Enter Label</source>
            <translation>输入标签</translation>
        </message>
        <message>
            <source>Unable to find signal group, switching failed!</source>
            <translation>找不到信号组，切换失败！</translation>
        </message>
    </context>
    <context>
        <name>Enter_UserLabel_Dialog</name>
        <message>
            <source>Enter Label</source>
            <translation>输入标签</translation>
        </message>
        <message>
            <source>Label must be letters/numbers/underscores, and start with a letter or an underscore.</source>
            <translation>标签只能由字母、数字和下划线组成，并以字母或下划线开头。</translation>
        </message>
        <message>
            <source>The label %1 is already used on pin %2.</source>
            <translation>标签 %1 已用于引脚 %2。</translation>
        </message>
    </context>
    <context>
        <name>NVIC_Settings</name>
        <message>
            <source>Interrupt</source>
            <translation>中断</translation>
        </message>
        <message>
            <source>IRQ</source>
            <translation>中断号</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>使能</translation>
        </message>
        <message>
            <source>Preemption Priority</source>
            <translation>抢占优先级</translation>
        </message>
        <message>
            <source>Sub Priority</source>
            <translation>子优先级</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>StandInPage</name>
        <message>
            <source>Setting kept from the design file</source>
            <translation>设计文件中保留的设置</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>值</translation>
        </message>
    </context>
    <context>
        <name>GenerateReport</name>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Failed to open the file. It may be in use or the path is wrong.</source>
            <translation>无法打开文件，文件可能正在使用或路径错误。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> 打开文件夹  </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Save PDF file</source>
            <translation>保存PDF文件</translation>
        </message>
        <message>
            <source>PDF file(*.pdf)</source>
            <translation>PDF文件(*.pdf)</translation>
        </message>
        <message>
            <source>Generate report finished!</source>
            <translation>生成报告完成！</translation>
        </message>
        <message>
            <source> Preview Report  </source>
            <translation> 预览报告  </translation>
        </message>
        <message>
            <source>Varnex Technology</source>
            <translation>Varnex Technology</translation>
        </message>
        <message>
            <source>Configuration Report</source>
            <translation>配置报告</translation>
        </message>
        <message>
            <source>Series</source>
            <translation>系列</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>器件</translation>
        </message>
        <message>
            <source>Package</source>
            <translation>封装</translation>
        </message>
        <message>
            <source>Design file</source>
            <translation>设计文件</translation>
        </message>
        <message>
            <source>Pin Number</source>
            <translation>引脚编号</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>引脚名称</translation>
        </message>
        <message>
            <source>Pin Type</source>
            <translation>引脚类型</translation>
        </message>
        <message>
            <source>GPIO Structure</source>
            <translation>GPIO结构</translation>
        </message>
        <message>
            <source>Signal Name</source>
            <translation>信号名称</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>标签</translation>
        </message>
        <message>
            <source>Save Pins Configuration Excel</source>
            <translation>保存引脚配置Excel</translation>
        </message>
        <message>
            <source>Excel(*.xlsx)</source>
            <translation>Excel(*.xlsx)</translation>
        </message>
        <message>
            <source>Generate the excel finished!</source>
            <translation>生成Excel完成！</translation>
        </message>
        <message>
            <source> Preview File  </source>
            <translation> 预览文件  </translation>
        </message>
        <message>
            <source>Pins Configuration</source>
            <translation>引脚配置</translation>
        </message>
        <message>
            <source>VN48 Forge Board Configuration Report</source>
            <translation>VN48 Forge Board 配置报告</translation>
        </message>
    </context>
    <context>
        <name>CustomLineEdit1</name>
        <message>
            <source>Undo	Ctrl+Z</source>
            <translation>撤销	Ctrl+Z</translation>
        </message>
        <message>
            <source>Redo	Ctrl+Y</source>
            <translation>重做	Ctrl+Y</translation>
        </message>
        <message>
            <source>Cut	Ctrl+X</source>
            <translation>剪切	Ctrl+X</translation>
        </message>
        <message>
            <source>Copy	Ctrl+C</source>
            <translation>复制	Ctrl+C</translation>
        </message>
        <message>
            <source>Paste	Ctrl+V</source>
            <translation>粘贴	Ctrl+V</translation>
        </message>
        <message>
            <source>Delete	Del</source>
            <translation>删除	Del</translation>
        </message>
        <message>
            <source>Select All	Ctrl+A</source>
            <translation>全选	Ctrl+A</translation>
        </message>
    </context>
    <context>
        <name>DescriptionFile</name>
        <message>
            <source>The device file %1 names descriptions outside the chip database. These modules are unavailable:
%2</source>
            <translation>器件文件 %1 指定的描述文件位于芯片数据库之外。以下模块不可用：
%2</translation>
        </message>
    </context>
    <context>
        <name>InterfaceLanguage</name>
        <message>
            <source>The interface language could not be saved in %1. It applies until the program closes; the next start may use another language.</source>
            <translation>界面语言无法保存到 %1。它在程序关闭前有效；下次启动时可能使用其他语言。</translation>
        </message>
    </context>
    <context>
        <name>CustomFileSystemModel</name>
        <message>
            <source>Project</source>
            <translation>工程</translation>
        </message>
    </context>
    <context>
        <name>MyQsciScintilla</name>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>EnCoding</source>
            <translation>编码</translation>
        </message>
    </context>
    <context>
        <name>FindDialog</name>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Find what</source>
            <translation>查找内容</translation>
        </message>
        <message>
            <source>Backward direction</source>
            <translation>向上查找</translation>
        </message>
        <message>
            <source>Match whole word only</source>
            <translation>全字匹配</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>区分大小写</translation>
        </message>
        <message>
            <source>Wrap around</source>
            <translation>循环查找</translation>
        </message>
        <message>
            <source>Find Next(F3)</source>
            <translation>查找下一个(F3)</translation>
        </message>
        <message>
            <source>Find Prev(F4)</source>
            <translation>查找上一个(F4)</translation>
        </message>
        <message>
            <source>Counter(ALT+C)</source>
            <translation>计数(ALT+C)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>What find is null !</source>
            <translation>查找内容为空！</translation>
        </message>
        <message>
            <source>what find is null !</source>
            <translation>查找内容为空！</translation>
        </message>
        <message>
            <source>Document not open!</source>
            <translation>没有打开的文档！</translation>
        </message>
        <message>
            <source>cant't find text '%1'</source>
            <translation>找不到文本 '%1'</translation>
        </message>
        <message>
            <source>no more find text '%1'</source>
            <translation>没有更多的文本 '%1'</translation>
        </message>
        <message>
            <source>The mode of the current document does not allow this operation.</source>
            <translation>当前文档的模式不允许此操作。</translation>
        </message>
        <message>
            <source>count %1 times with '%2'</source>
            <translation>'%2' 共出现 %1 次</translation>
        </message>
    </context>
    <context>
        <name>GenerateProjectThread</name>
        <message>
            <source>Skipped the %1 entry "%2": a file name holds only letters, digits, '_', '.' and '-'</source>
            <translation>已跳过%1条目 "%2"：文件名只能包含字母、数字、'_'、'.' 和 '-'</translation>
        </message>
        <message>
            <source>used driver</source>
            <translation>所用驱动</translation>
        </message>
        <message>
            <source>driver</source>
            <translation>驱动</translation>
        </message>
        <message>
            <source>generated file</source>
            <translation>生成文件</translation>
        </message>
        <message>
            <source>Stopped while %1: this and the later steps were not done.</source>
            <translation>在%1时停止：此步骤及之后的步骤未完成。</translation>
        </message>
        <message>
            <source>copying the firmware package</source>
            <translation>复制固件包</translation>
        </message>
        <message>
            <source>The firmware package folder %1 does not exist.</source>
            <translation>固件包文件夹 %1 不存在。</translation>
        </message>
        <message>
            <source>The toolchain has no project templates.</source>
            <translation>该工具链没有工程模板。</translation>
        </message>
        <message>
            <source>%1: no linker file fits its flash size of %2 KB.</source>
            <translation>%1：没有适合其 %2 KB 闪存大小的链接文件。</translation>
        </message>
        <message>
            <source>Cannot create the project folder %1.</source>
            <translation>无法创建工程文件夹 %1。</translation>
        </message>
        <message>
            <source>Cannot copy %1 to %2.</source>
            <translation>无法将 %1 复制到 %2。</translation>
        </message>
        <message>
            <source>Cannot create %1.</source>
            <translation>无法创建 %1。</translation>
        </message>
        <message>
            <source>Cannot copy the template %1.</source>
            <translation>无法复制模板 %1。</translation>
        </message>
        <message>
            <source>Cannot copy the startup file %1.</source>
            <translation>无法复制启动文件 %1。</translation>
        </message>
        <message>
            <source>Cannot copy the linker file %1.</source>
            <translation>无法复制链接文件 %1。</translation>
        </message>
        <message>
            <source>removing stale generated files</source>
            <translation>删除过期的生成文件</translation>
        </message>
        <message>
            <source>copying the middleware files</source>
            <translation>复制中间件文件</translation>
        </message>
        <message>
            <source>Cannot copy the middleware files.</source>
            <translation>无法复制中间件文件。</translation>
        </message>
        <message>
            <source>writing the stack and heap sizes</source>
            <translation>写入栈和堆大小</translation>
        </message>
        <message>
            <source>Cannot read %1.</source>
            <translation>无法读取 %1。</translation>
        </message>
        <message>
            <source>%1 holds no %2 line in the expected form.</source>
            <translation>%1 中没有符合预期格式的 %2 行。</translation>
        </message>
        <message>
            <source>Cannot write %1.</source>
            <translation>无法写入 %1。</translation>
        </message>
        <message>
            <source>writing the toolchain project</source>
            <translation>写入工具链工程</translation>
        </message>
        <message>
            <source>The toolchain has no project writer.</source>
            <translation>该工具链没有工程写入器。</translation>
        </message>
        <message>
            <source>This version cannot write %1 project files yet.</source>
            <translation>此版本尚不能写入 %1 工程文件。</translation>
        </message>
        <message>
            <source>The %1 project files could not be written.</source>
            <translation>无法写入 %1 工程文件。</translation>
        </message>
    </context>
    <context>
        <name>ProjectFileOps</name>
        <message>
            <source>source folder "%1" leaves the firmware pack</source>
            <translation>源文件夹 "%1" 超出固件包</translation>
        </message>
        <message>
            <source>file name "%1" is not a plain file name</source>
            <translation>文件名 "%1" 不是普通文件名</translation>
        </message>
        <message>
            <source>target folder "%1" is neither inc/ nor src/</source>
            <translation>目标文件夹 "%1" 既不是 inc/ 也不是 src/</translation>
        </message>
        <message>
            <source>Skipped generated file name "%1": not a plain file name</source>
            <translation>已跳过生成文件名 "%1"：不是普通文件名</translation>
        </message>
        <message>
            <source>Skipped pack file entry %1%2: %3</source>
            <translation>已跳过固件包文件条目 %1%2：%3</translation>
        </message>
        <message>
            <source>The firmware pack has no middlewares/3rd_party folder for %1</source>
            <translation>固件包中没有 %1 所需的 middlewares/3rd_party 文件夹</translation>
        </message>
        <message>
            <source>Cannot create %1</source>
            <translation>无法创建 %1</translation>
        </message>
        <message>
            <source>The firmware pack lacks %1%2</source>
            <translation>固件包缺少 %1%2</translation>
        </message>
        <message>
            <source>Cannot copy %1 to %2</source>
            <translation>无法将 %1 复制到 %2</translation>
        </message>
    </context>
    <context>
        <name>FileProblem</name>
        <message>
            <source>the file does not exist</source>
            <translation>文件不存在</translation>
        </message>
        <message>
            <source>this is a folder, not a file</source>
            <translation>这是文件夹，不是文件</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>无法读取该文件</translation>
        </message>
        <message>
            <source>the file is too large</source>
            <translation>文件过大</translation>
        </message>
        <message>
            <source>elements are nested too deeply at line %1</source>
            <translation>第 %1 行的元素嵌套过深</translation>
        </message>
        <message>
            <source>the file declares a document type at line %1</source>
            <translation>文件在第 %1 行声明了文档类型</translation>
        </message>
        <message>
            <source>the file is damaged at line %1</source>
            <translation>文件在第 %1 行已损坏</translation>
        </message>
        <message>
            <source>this is not a design file</source>
            <translation>这不是设计文件</translation>
        </message>
        <message>
            <source>the design does not name its chip completely</source>
            <translation>设计文件未完整给出芯片信息</translation>
        </message>
        <message>
            <source>the folder does not exist</source>
            <translation>文件夹不存在</translation>
        </message>
        <message>
            <source>the folder is not writable</source>
            <translation>文件夹不可写</translation>
        </message>
        <message>
            <source>the file is write-protected</source>
            <translation>文件为只读</translation>
        </message>
        <message>
            <source>the file could not be written completely</source>
            <translation>文件未能完整写入</translation>
        </message>
    </context>
    <context>
        <name>SettingsFile</name>
        <message>
            <source>A setting could not be saved in %1. It applies until the program closes.</source>
            <translation>设置无法保存到 %1。它在程序关闭前有效。</translation>
        </message>
    </context>
</TS>
