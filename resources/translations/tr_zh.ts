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
            <source>The start page's size could not be saved in %1.</source>
            <translation>无法将开始页的大小保存到 %1。</translation>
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
            <source>These modes of the design file are not ones their pages offer and were left out:</source>
            <translation>设计文件中的以下模式不是其页面提供的模式，已略去：</translation>
        </message>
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
            <source>no application opened it</source>
            <translation>没有应用程序打开该文件</translation>
        </message>
        <message>
            <source>no application could be started to open it</source>
            <translation>无法启动应用程序来打开该文件</translation>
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
            <source>Code generation is not available for this chip.</source>
            <translation>此芯片暂不支持代码生成。</translation>
        </message>
        <message>
            <source>User code not carried into the new files, kept beside them in ".usercode" files:</source>
            <translation>未带入新文件的用户代码，已保存在旁边的".usercode"文件中：</translation>
        </message>
        <message>
            <source>Generating the code stopped at %1 (step %2).</source>
            <translation>代码生成在 %1 处停止（步骤 %2）。</translation>
        </message>
        <message>
            <source>Generate code failed!</source>
            <translation>生成代码失败！</translation>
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
        <message>
            <source>These parameter values of the design file do not fit their parameters; the defaults stand in their place:</source>
            <translation>设计文件中的以下参数值与其参数不符，已改用默认值：</translation>
        </message>
        <message>
            <source>Written before it stopped:</source>
            <translation>停止前已写入：</translation>
        </message>
        <message>
            <source>No template of %1 for the series %2: the project will not link without it.</source>
            <translation>系列 %2 没有 %1 的模板：缺少它工程将无法链接。</translation>
        </message>
        <message>
            <source>%1 could not be written.</source>
            <translation>无法写入 %1。</translation>
        </message>
        <message>
            <source>The manually configured pin signal does not take effect.</source>
            <translation>手动配置的引脚信号未生效。</translation>
        </message>
        <message>
            <source>These peripherals still have some not configured or wrong parameter value.
Peripherals:   </source>
            <translation>这些外设仍有未配置或错误的参数值。
外设：   </translation>
        </message>
        <message>
            <source>Creating "src" folder error!</source>
            <translation>创建 "src" 文件夹出错！</translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> 打开文件夹  </translation>
        </message>
        <message>
            <source> Open Project  </source>
            <translation> 打开工程  </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Generate code finished!</source>
            <translation>生成代码完成！</translation>
        </message>
        <message>
            <source>Open the project error! 

Please install toolchain to open the project.
</source>
            <translation>打开工程出错！

请安装工具链后再打开工程。
</translation>
        </message>
        <message>
            <source>An interrupt that calls FreeRTOS may not be more urgent than its limit (the FREERTOS parameter LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY). These preemption priorities were raised to it:</source>
            <translation>调用 FreeRTOS 的中断不能比其上限（FREERTOS 参数 LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY）更紧急。以下抢占优先级已提高到该上限：</translation>
        </message>
        <message>
            <source>The home page %1 could not be opened: no web browser took it.</source>
            <translation>无法打开主页 %1：没有浏览器接受它。</translation>
        </message>
        <message>
            <source>This design was written by %1%2, a newer version than this one (%3). Settings this version does not know are not shown, and saving the design here drops them.</source>
            <translation>此设计由更新的版本 %1%2 写入（当前版本为 %3）。当前版本不认识的设置不会显示，在此保存设计会丢弃它们。</translation>
        </message>
        <message>
            <source>These values cannot go into the generated code; nothing was written:</source>
            <translation>以下值无法写入生成的代码，未写入任何文件：</translation>
        </message>
        <message>
            <source>These labels of the design file are not valid labels and were left out:</source>
            <translation>设计文件中的以下标签无效，已被略去：</translation>
        </message>
        <message>
            <source>These modes of the design file have their signals on no pin and were left out:</source>
            <translation>设计文件中的以下模式的信号不在任何引脚上，已略去：</translation>
        </message>
        <message>
            <source>a parameter entry without a name</source>
            <translation>无名称的参数条目</translation>
        </message>
        <message>
            <source>The chip database has no description of the chosen device.</source>
            <translation>芯片数据库中没有所选器件的描述。</translation>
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
        <message>
            <source>Moving the signal group to its new pins clears:
%1

Continue?</source>
            <translation>将信号组移到新引脚会清除：
%1

是否继续？</translation>
        </message>
    </context>
    <context>
        <name>IP_ModeAndConfiguration</name>
        <message>
            <source>%1: "%2" is neither TRUE nor FALSE; it stays off</source>
            <translation>%1：“%2”既不是 TRUE 也不是 FALSE；保持关闭</translation>
        </message>
        <message>
            <source>%1: "%2" is not one of its modes; "%3" stands</source>
            <translation>%1：“%2”不是其可选模式；保留“%3”</translation>
        </message>
        <message>
            <source>%1: the page has no such mode</source>
            <translation>%1：该页面没有此模式</translation>
        </message>
        <message>
            <source>%1 stands twice; "%2" is left out</source>
            <translation>%1 出现两次；忽略“%2”</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>重置配置</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>No Mode Settings!</source>
            <translation>没有模式设置！</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>禁用</translation>
        </message>
        <message>
            <source> Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>DMA Settings</source>
            <translation>DMA设置</translation>
        </message>
        <message>
            <source>Parameters Settings</source>
            <translation>参数设置</translation>
        </message>
        <message>
            <source>GPIO Settings</source>
            <translation>GPIO设置</translation>
        </message>
        <message>
            <source>NVIC Settings</source>
            <translation>NVIC设置</translation>
        </message>
        <message>
            <source>This peripheral has no parameters to be configured.</source>
            <translation>该外设没有需要配置的参数。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>当前配置将被重置，请确认是否继续？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The modes and parameters of this peripheral cannot be set in this version.</source>
            <translation>此版本尚不能设置该外设的模式和参数。</translation>
        </message>
        <message>
            <source>Please select a </source>
            <translation>请选择</translation>
        </message>
        <message>
            <source>Please note: Full duplex affiliated parameters must be same as the leader</source>
            <translation>请注意：全双工从属参数必须与主机相同</translation>
        </message>
        <message>
            <source>Please note: When configuring ADC, it is also necessary to configure ADC-Common</source>
            <translation>请注意：配置 ADC 时，还需要配置 ADC-Common</translation>
        </message>
        <message>
            <source>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</source>
            <translation>根据 CAN 协议规定，振荡器最大允许误差为 1%。为保证正常通信，建议使用“高速外部晶振 (HEXT)”作为 CAN 时钟源。</translation>
        </message>
        <message>
            <source>As specified in CAN protocol, the maximum allowable oscillator tolerance is 1.58%. To guarantee normal communication, it is recommended to use "High speed external crystal (HEXT)" as the CAN clock source.</source>
            <translation>根据 CAN 协议规定，振荡器最大允许误差为 1.58%。为保证正常通信，建议使用“高速外部晶振 (HEXT)”作为 CAN 时钟源。</translation>
        </message>
        <message>
            <source>%1 (for %2) is held by %3 on the %4 page</source>
            <translation>%1（用于 %2）已被 %4 页面的 %3 占用</translation>
        </message>
        <message>
            <source>The mode "%1" of %2 needs pins that are taken:</source>
            <translation>%2 的模式“%1”所需的引脚已被占用：</translation>
        </message>
        <message>
            <source>Free them on that page first.</source>
            <translation>请先在该页面上释放这些引脚。</translation>
        </message>
        <message>
            <source>The mode "%1" of %2 cannot be chosen now.</source>
            <translation>%2 的模式“%1”当前无法选择。</translation>
        </message>
        <message>
            <source>%1: "%2" has its signals on no pin; it is left out</source>
            <translation>%1：“%2”的信号不在任何引脚上；已略去</translation>
        </message>
        <message>
            <source>a mode entry without a name (value "%1") is left out</source>
            <translation>无名称的模式条目（值“%1”）已忽略</translation>
        </message>
    </context>
    <context>
        <name>Mid_ModeAndConfiguration</name>
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>当前配置将被重置，请确认是否继续？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>No Mode Settings!</source>
            <translation>没有模式设置！</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>禁用</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Show Advanced Parameters</source>
            <translation>显示高级参数</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>重置配置</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Display parameter comments</source>
            <translation>显示参数注释</translation>
        </message>
        <message>
            <source>The modes and parameters of this middleware cannot be set in this version.</source>
            <translation>此版本尚不能设置该中间件的模式和参数。</translation>
        </message>
        <message>
            <source>%1: the design file holds values these parameters cannot take; their defaults are used instead:</source>
            <translation>%1：设计文件中这些参数的值无法使用，已改用默认值：</translation>
        </message>
        <message>
            <source>These stored values were not valid and were replaced: %1</source>
            <translation>以下保存的值无效，已被替换：%1</translation>
        </message>
        <message>
            <source>%1: the page has no such parameter</source>
            <translation>%1：该页面没有此参数</translation>
        </message>
        <message>
            <source>a parameter entry without a name</source>
            <translation>无名称的参数条目</translation>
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
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>重置配置</translation>
        </message>
        <message>
            <source>Show All</source>
            <translation>显示全部</translation>
        </message>
        <message>
            <source>Groups By Peripherals</source>
            <translation>按外设分组</translation>
        </message>
        <message>
            <source>GPIO</source>
            <translation>GPIO</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>当前配置将被重置，请确认是否继续？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>%1 on %2: "%3"</source>
            <translation>%2 上的 %1："%3"</translation>
        </message>
        <message>
            <source>These labels of the design file are not valid labels and were left out:</source>
            <translation>设计文件中的以下标签不是有效标签，已略去：</translation>
        </message>
        <message>
            <source>%1 on %2: "%3" gives %4, a name reserved to the compiler</source>
            <translation>%2 上的 %1："%3" 生成编译器保留的名称 %4</translation>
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
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Available interrupts</source>
            <translation>可用中断</translation>
        </message>
        <message>
            <source>Enabled interrupts</source>
            <translation>已使能中断</translation>
        </message>
        <message>
            <source>All interrupts</source>
            <translation>全部中断</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>FREERTOS激活时，此选项无效。</translation>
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
            <translation>存储器到存储器</translation>
        </message>
        <message>
            <source>Mode and Configuration</source>
            <translation>模式与配置</translation>
        </message>
        <message>
            <source>These DMA requests of the design file name a channel they cannot use or one already in use, and were not restored: </source>
            <translation>设计文件中的这些DMA请求指定了不能使用或已被占用的通道，未被恢复：</translation>
        </message>
    </context>
    <context>
        <name>VN48PLLConfig</name>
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
            <source>Config Reset</source>
            <translation>重置配置</translation>
        </message>
        <message>
            <source>Reset Configuration</source>
            <translation>重置配置</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The current configuration will be reset. Please confirm whether to continue?</source>
            <translation>当前配置将被重置，请确认是否继续？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>MCU in file not supported.</source>
            <translation>不支持文件中的MCU。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>%1 stands twice, as "%2" and as "%3"; %4 is used.</source>
            <translation>%1 出现两次，分别为“%2”和“%3”；使用 %4。</translation>
        </message>
        <message>
            <source>%1 has no value; %2 is used.</source>
            <translation>%1 没有值；使用 %2。</translation>
        </message>
        <message>
            <source>%1: "%2" is not a value it can take; %3 is used instead.</source>
            <translation>%1：“%2”不是可用的值；改用 %3。</translation>
        </message>
        <message>
            <source>The clock configuration of the design file holds settings that cannot be used:</source>
            <translation>设计文件的时钟配置中有无法使用的设置：</translation>
        </message>
        <message>
            <source>Clock Configuration</source>
            <translation>时钟配置</translation>
        </message>
        <message>
            <source>The clock tree keeps its default settings; it cannot be edited in this version.</source>
            <translation>时钟树保持默认设置；此版本尚不能编辑。</translation>
        </message>
        <message>
            <source>%1: "%2" is not what "Pin out &amp; Configuration" gives; %3 is used instead.</source>
            <translation>%1：“%2”与“引脚与配置”给出的值不符；改用 %3。</translation>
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
            <source>The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and the characters '_', '.' and '-' (not "." or "..").</source>
            <translation>工程名称只能包含字母 A 到 Z 和 a 到 z、数字 0 到 9 以及字符 '_'、'.' 和 '-'（不能是 "." 或 ".."）。</translation>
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
        <message>
            <source>The project location "%1" is not a full path: choose its folder with the button beside it.</source>
            <translation>工程位置 "%1" 不是完整路径：请用旁边的按钮选择文件夹。</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": the folder is not writable or is a file.</source>
            <translation>无法在文件夹 "%1" 中写入工程：该文件夹不可写或是一个文件。</translation>
        </message>
        <message>
            <source>The project name is too long: its files are named after it, and a file name may have at most %1 characters, so the name may have at most %2.</source>
            <translation>工程名称过长：工程文件以它命名，而文件名最多 %1 个字符，因此名称最多 %2 个字符。</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": the name "%2" in its path is longer than the %3 characters a file system takes.</source>
            <translation>无法在文件夹 "%1" 中写入工程：其路径中的名称 "%2" 超过了文件系统允许的 %3 个字符。</translation>
        </message>
        <message>
            <source>The project cannot be written in the folder "%1": its path has %2 characters, and a project folder's path may have at most %3.</source>
            <translation>无法在文件夹 "%1" 中写入工程：其路径有 %2 个字符，而工程文件夹的路径最多只能有 %3 个字符。</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>Package Manager</source>
            <translation>固件包管理</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Package Installation Location</source>
            <translation>固件包安装位置</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Firmware Package</source>
            <translation>固件包</translation>
        </message>
        <message>
            <source>Creation Date</source>
            <translation>创建日期</translation>
        </message>
        <message>
            <source>Install From Local</source>
            <translation>从本地安装</translation>
        </message>
        <message>
            <source>Install From Network</source>
            <translation>从网络安装</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>You must set the installation directory of the firmware package.</source>
            <translation>必须先设置固件包的安装目录。</translation>
        </message>
        <message>
            <source>Creating default package path "%1" error!</source>
            <translation>创建默认固件包路径"%1"出错！</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>选择目录</translation>
        </message>
        <message>
            <source>Select the zip file of the Firmware package</source>
            <translation>选择固件包的zip文件</translation>
        </message>
        <message>
            <source>The selected firmware package file is invalid.</source>
            <translation>所选固件包文件无效。</translation>
        </message>
        <message>
            <source>The firmware package not found for this MCU</source>
            <translation>未找到该MCU的固件包</translation>
        </message>
        <message>
            <source>Download failed.</source>
            <translation>下载失败。</translation>
        </message>
        <message>
            <source>The Firmware Library "%1" for %2 already exists. Please confirm whether to continue?</source>
            <translation>%2的固件库"%1"已存在，请确认是否继续？</translation>
        </message>
        <message>
            <source>Extract the Firmware Library, Please Waiting...</source>
            <translation>正在解压固件库，请稍候...</translation>
        </message>
        <message>
            <source>Failed to extract firmware library "%1"!</source>
            <translation>解压固件库"%1"失败！</translation>
        </message>
        <message>
            <source>Delete the Firmware Library, Please Waiting...</source>
            <translation>正在删除固件库，请稍候...</translation>
        </message>
        <message>
            <source>Remove Firmware Library "%1" failed.</source>
            <translation>移除固件库"%1"失败。</translation>
        </message>
        <message>
            <source>Remove the Firmware Library Succeeded!</source>
            <translation>移除固件库成功！</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Collapse All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Firmware packages cannot be installed or removed in this version.</source>
            <translation>此版本尚不能安装或删除固件包。</translation>
        </message>
        <message>
            <source>The file name names no family and version.</source>
            <translation>文件名中没有系列和版本。</translation>
        </message>
        <message>
            <source>The installed version could not be moved aside.</source>
            <translation>无法移开已安装的版本。</translation>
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
        <message>
            <source>"%1" is a keyword of C and cannot be a label.</source>
            <translation>"%1" 是 C 语言关键字，不能用作标签。</translation>
        </message>
        <message>
            <source>"%1" cannot be a label: it gives the name %2, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</source>
            <translation>"%1" 不能作为标签：它生成名称 %2，而以两个下划线或以下划线加大写字母开头的名称是编译器保留的。</translation>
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
        <message>
            <source>NVIC Interrupt Table</source>
            <translation>NVIC中断表</translation>
        </message>
        <message>
            <source>Uses FREERTOS Function</source>
            <translation>使用FREERTOS函数</translation>
        </message>
        <message>
            <source>%1: %2 to %3</source>
            <translation>%1：%2 改为 %3</translation>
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
            <source>Clock Tree Configuration</source>
            <translation>时钟树配置</translation>
        </message>
        <message>
            <source>Core</source>
            <translation>内核</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Default: </source>
            <translation>默认：</translation>
        </message>
        <message>
            <source>Device Series</source>
            <translation>器件系列</translation>
        </message>
        <message>
            <source>Driver capability</source>
            <translation>驱动能力</translation>
        </message>
        <message>
            <source>Exporting the pins configuration to excel, Please Waiting...</source>
            <translation>正在导出引脚配置到Excel，请稍候...</translation>
        </message>
        <message>
            <source>Firmware Package Name and Version</source>
            <translation>固件包名称和版本</translation>
        </message>
        <message>
            <source>Flash</source>
            <translation>闪存</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>频率</translation>
        </message>
        <message>
            <source>GPIO mode</source>
            <translation>GPIO模式</translation>
        </message>
        <message>
            <source>GPIO type</source>
            <translation>GPIO类型</translation>
        </message>
        <message>
            <source>Generated with</source>
            <translation>生成工具</translation>
        </message>
        <message>
            <source>MCU Information</source>
            <translation>MCU信息</translation>
        </message>
        <message>
            <source>Max: </source>
            <translation>最大：</translation>
        </message>
        <message>
            <source>Minimum Heap Size</source>
            <translation>最小堆大小</translation>
        </message>
        <message>
            <source>Minimum Stack Size</source>
            <translation>最小栈大小</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Output level</source>
            <translation>输出电平</translation>
        </message>
        <message>
            <source>Overview</source>
            <translation>概述</translation>
        </message>
        <message>
            <source>Pinout Configuration</source>
            <translation>引脚分布配置</translation>
        </message>
        <message>
            <source>Product Line</source>
            <translation>产品线</translation>
        </message>
        <message>
            <source>Project Folder</source>
            <translation>工程目录</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>工程名称</translation>
        </message>
        <message>
            <source>Project Settings</source>
            <translation>工程设置</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>工程</translation>
        </message>
        <message>
            <source>Pull type</source>
            <translation>上下拉类型</translation>
        </message>
        <message>
            <source>SRAM</source>
            <translation>SRAM</translation>
        </message>
        <message>
            <source>Software Project</source>
            <translation>软件工程</translation>
        </message>
        <message>
            <source>Toolchain/IDE</source>
            <translation>工具链/IDE</translation>
        </message>
        <message>
            <source>VN48 Forge Board Configuration Report</source>
            <translation>VN48 Forge Board 配置报告</translation>
        </message>
        <message>
            <source>VN48 ForgeBoard V</source>
            <translation>VN48 ForgeBoard V</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>值</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_HEADER</source>
            <translation>重要通知 - 请仔细阅读</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_1</source>
            <translation>购买方对 Varnex Technology 产品的选择和使用承担全部责任。Varnex Technology 不对应用协助或购买方产品的设计承担任何责任；购买方应自行选择适合其应用的产品，并在应用中加以验证。</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_2</source>
            <translation>Varnex Technology 在此不以明示或默示的方式授予任何知识产权许可。文中出现的其他厂商的产品或服务名称仅用于识别，并不表示 Varnex Technology 对该等产品、服务或厂商的认可。</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_3</source>
            <translation>Varnex Technology 产品依照订购时约定的销售条款和条件出售。除上述条款外，Varnex Technology 不作任何明示或默示的保证，包括适销性或特定用途适用性的保证。</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_4</source>
            <translation>除非另有书面约定，Varnex Technology 产品并非为生命支持设备、航空、航天、汽车安全、核能或军事系统，以及任何一旦失效可能导致死亡、人身伤害或严重财产与环境损害的应用而设计，亦未获授权用于此类应用。</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_5</source>
            <translation>以不同于其文档所述规格的条件转售或使用 Varnex Technology 产品，将使 Varnex Technology 对该等产品所作的任何保证失效。</translation>
        </message>
        <message>
            <source>IMPORTANT_NOTICE_FOOTER</source>
            <translation>Varnex Technology 保留所有权利</translation>
        </message>
        <message>
            <source>VN48C610_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C610_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C610_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C610_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C610_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C618_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C618_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C618_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C618_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C618_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C618_Info_6</source>
            <translation>(6) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48V618_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48V618_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48V618_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48V618_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48V618_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48V618_Info_6</source>
            <translation>(6) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C539_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C539_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C539_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C539_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C539_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C539_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48C539_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C539_Info_8</source>
            <translation>(8) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C539_Info_9</source>
            <translation>(9) 以太网 MII 和 RMII 引脚需设置为高速驱动（最大驱动能力），才能满足 100 Mbit/s 的接口时序。</translation>
        </message>
        <message>
            <source>VN48C539_Info_10</source>
            <translation>(10) 若器件从闪存启动且未使用 PB2，建议将 PB2 下拉接地。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_8</source>
            <translation>(8) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C536E_Info_9</source>
            <translation>(9) 未使用外部晶振时，HEXT 引脚可用作 GPIO；旁路模式下外部时钟接入 HEXT_IN，HEXT_OUT 仍可用作 GPIO。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_8</source>
            <translation>(8) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48V536E_Info_9</source>
            <translation>(9) 以太网 MII 和 RMII 引脚需设置为高速驱动（最大驱动能力），才能满足 100 Mbit/s 的接口时序。</translation>
        </message>
        <message>
            <source>VN48C570_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C570_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C570_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C570_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C570_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C570_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48C570_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C570_Info_8</source>
            <translation>(8) ADC 转换期间模拟输入应保持在 VSSA 与 VDDA 之间；超出该范围的输入会注入电流，并干扰相邻通道的转换。</translation>
        </message>
        <message>
            <source>VN48C570_Info_9</source>
            <translation>(9) 未使用备用电池时，将 VBAT 连接到 VDD，并通过 100 nF 电容对地去耦。</translation>
        </message>
        <message>
            <source>VN48C574_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C574_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C574_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C574_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C574_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C574_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48C574_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C574_Info_8</source>
            <translation>(8) 标有 FTf 的 I/O 在该引脚使能超快速模式 I2C 时可吸收 20 mA 电流。</translation>
        </message>
        <message>
            <source>VN48C574_Info_9</source>
            <translation>(9) USB 使能时，其数据引脚 DM 和 DP 为 3.3 V 引脚，不耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源，RF = 射频</translation>
        </message>
        <message>
            <source>VN48RX574_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_4</source>
            <translation>(4) RF 引脚只能连接天线匹配网络；它们没有 GPIO 功能，也不得接入其他电路负载。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_6</source>
            <translation>(6) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_7</source>
            <translation>(7) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48RX574_Info_8</source>
            <translation>(8) 未使用备用电池时，将 VBAT 连接到 VDD，并通过 100 nF 电容对地去耦。</translation>
        </message>
        <message>
            <source>VN48C536_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C536_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C536_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C536_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48C536_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48C536_Info_6</source>
            <translation>(6) 电池备份域首次上电后，PC13、PC14 和 PC15 为通用 I/O。此后其功能取决于备份域寄存器，系统复位不会清除这些寄存器；详见参考手册的电池备份域章节。</translation>
        </message>
        <message>
            <source>VN48C536_Info_7</source>
            <translation>(7) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C536_Info_8</source>
            <translation>(8) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C536_Info_9</source>
            <translation>(9) 在 64 引脚及以下的封装中，VREF+ 在封装内部连接到 VDDA，VREF- 连接到 VSSA。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_4</source>
            <translation>(4) 每个 I/O 通过其复用寄存器从最多十六个复用功能中选择一个；引脚表中列出的功能即该引脚的复用选项，未列出的选项使引脚保持为通用 I/O。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_5</source>
            <translation>(5) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C512_516_Info_6</source>
            <translation>(6) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C620_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C620_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C620_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C620_Info_4</source>
            <translation>(4) 每个 I/O 通过其复用寄存器从最多十六个复用功能中选择一个；引脚表中列出的功能即该引脚的复用选项，未列出的选项使引脚保持为通用 I/O。</translation>
        </message>
        <message>
            <source>VN48C620_Info_5</source>
            <translation>(5) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C620_Info_6</source>
            <translation>(6) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C620_Info_7</source>
            <translation> </translation>
        </message>
        <message>
            <source>VN48C650_652_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_3</source>
            <translation>(3) 标有 FTf 的 I/O 在该引脚使能超快速模式 I2C 时可吸收 20 mA 电流。</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_4</source>
            <translation>(4) 每个 I/O 通过其复用寄存器从最多十六个复用功能中选择一个；引脚表中列出的功能即该引脚的复用选项，未列出的选项使引脚保持为通用 I/O。</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_5</source>
            <translation>(5) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C650_652_Info_6</source>
            <translation>(6) USB 使能时，其数据引脚 DM 和 DP 为 3.3 V 引脚，不耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48E033_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48E033_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48E033_Info_3</source>
            <translation>(3) SWD 引脚与 PA13、PA14 的通用功能复用；若将其另作他用，应保留在复位状态下进入调试模式的方法。</translation>
        </message>
        <message>
            <source>VN48E033_Info_4</source>
            <translation>(4) NC 引脚在封装内部未连接；可悬空或接地。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_4</source>
            <translation>(4) 每个 I/O 通过其复用寄存器从最多十六个复用功能中选择一个；引脚表中列出的功能即该引脚的复用选项，未列出的选项使引脚保持为通用 I/O。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_5</source>
            <translation>(5) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_6</source>
            <translation>(6) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48C680_681_683_Info_7</source>
            <translation>(7) ADC 转换期间模拟输入应保持在 VSSA 与 VDDA 之间；超出该范围的输入会注入电流，并干扰相邻通道的转换。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_4</source>
            <translation>(4) 方括号中的功能仅在重映射后可用。重映射按外设的信号组整体移动引脚，由 IOMUX 重映射寄存器选择，并在外设时钟使能后生效。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_5</source>
            <translation>(5) PC13、PC14 和 PC15 经电源开关供电，其灌电流能力有限（3 mA）。这些引脚同一时间只能有一个用作输出，速度不超过 2 MHz，负载不超过 30 pF，且不能用作电流源（例如驱动 LED）。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_6</source>
            <translation>(6) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_7</source>
            <translation>(7) BOOT0 与 BOOT1 或用户选项字节共同选择启动存储区。若器件始终从主闪存启动，请经 10 kOhm 电阻将其接地。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_8</source>
            <translation>(8) 在 64 引脚及以下的封装中，VREF+ 在封装内部连接到 VDDA，VREF- 连接到 VSSA。</translation>
        </message>
        <message>
            <source>VN48D240_D244_Info_9</source>
            <translation>(9) 每对 VDD/VSS 引脚都需要一个靠近引脚的 100 nF 去耦电容，所有 VDD 引脚另外共用一个 4.7 uF 电容。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_1</source>
            <translation>(1) I = 输入，O = 输出，S = 电源。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_2</source>
            <translation>(2) FT = 可耐受 5 V。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_3</source>
            <translation>(3) TC = 标准 3.3 V I/O：引脚电压不得超过 VDD + 0.3 V。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_4</source>
            <translation>(4) 每个 I/O 通过其复用寄存器从最多十六个复用功能中选择一个；引脚表中列出的功能即该引脚的复用选项，未列出的选项使引脚保持为通用 I/O。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_5</source>
            <translation>(5) 复位后调试引脚处于调试功能：SWDIO 带内部上拉，SWCLK 带内部下拉。将其用作 GPIO 会断开调试器连接。</translation>
        </message>
        <message>
            <source>VN48C611_C615_Info_6</source>
            <translation>(6) 未使用备用电池时，将 VBAT 连接到 VDD，并通过 100 nF 电容对地去耦。</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>禁用</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>使能</translation>
        </message>
        <message>
            <source>Peripherals and Middlewares Configuration</source>
            <translation>外设和中间件配置</translation>
        </message>
        <message>
            <source>Parameter Setting</source>
            <translation>参数设置</translation>
        </message>
        <message>
            <source>Sequence Diagram</source>
            <translation>时序图</translation>
        </message>
        <message>
            <source>System Configuration</source>
            <translation>系统配置</translation>
        </message>
        <message>
            <source> GPIO Configuration</source>
            <translation> GPIO配置</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>信号</translation>
        </message>
        <message>
            <source> DMA Configuration</source>
            <translation> DMA配置</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA请求</translation>
        </message>
        <message>
            <source>Nothing configuration in DMA Service.</source>
            <translation>DMA服务中没有任何配置。</translation>
        </message>
        <message>
            <source>DMA request Settings:</source>
            <translation>DMA请求设置：</translation>
        </message>
        <message>
            <source> EDMA Configuration</source>
            <translation> EDMA配置</translation>
        </message>
        <message>
            <source>EDMA Request</source>
            <translation>EDMA请求</translation>
        </message>
        <message>
            <source>Nothing configuration in EDMA Service.</source>
            <translation>EDMA服务中没有任何配置。</translation>
        </message>
        <message>
            <source>EDMA request Settings:</source>
            <translation>EDMA请求设置：</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>优先级</translation>
        </message>
        <message>
            <source> NVIC Configuration</source>
            <translation> NVIC配置</translation>
        </message>
        <message>
            <source>NVIC Interrupt Table</source>
            <translation>NVIC中断表</translation>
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
            <source>Uses FREERTOS Function</source>
            <translation>使用FREERTOS函数</translation>
        </message>
        <message>
            <source>Unused</source>
            <translation>未使用</translation>
        </message>
        <message>
            <source>%1 could not be opened: no application took it.</source>
            <translation>无法打开 %1：没有应用程序接受它。</translation>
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
            <source>The new files of the project could not be flushed to the disk.</source>
            <translation>无法将工程的新文件刷新到磁盘。</translation>
        </message>
        <message>
            <source>The files of the new firmware package could not be put in place; the project keeps its libraries and middlewares as they were.</source>
            <translation>无法放置新固件包的文件；工程的 libraries 和 middlewares 保持原样。</translation>
        </message>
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
            <source>The %1 project files could not be written: %2</source>
            <translation>无法写入 %1 工程文件: %2</translation>
        </message>
        <message>
            <source>The %1 project files could not be written.</source>
            <translation>无法写入 %1 工程文件。</translation>
        </message>
        <message>
            <source>The firmware package %1 lacks files the project needs: %2</source>
            <translation>固件包 %1 缺少工程所需的文件：%2</translation>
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
            <source>Kept %1: the user code it holds could not be saved to %2</source>
            <translation>已保留 %1：其中的用户代码未能保存到 %2</translation>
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
        <name>VN48MCUPLL</name>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>Allowed: %1 MHz to %2 MHz; typed: "%3".</source>
            <translation>允许范围：%1 MHz 到 %2 MHz；输入的值："%3"。</translation>
        </message>
        <message>
            <source>Allowed: %1 to %2; typed: "%3".</source>
            <translation>允许范围：%1 到 %2；输入的值："%3"。</translation>
        </message>
        <message>
            <source>The system clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>The AHB clock</source>
            <translation>AHB 时钟</translation>
        </message>
        <message>
            <source>The SysTick clock</source>
            <translation>SysTick 时钟</translation>
        </message>
        <message>
            <source>The APB1 clock</source>
            <translation>APB1 时钟</translation>
        </message>
        <message>
            <source>The APB1 timer clock</source>
            <translation>APB1 定时器时钟</translation>
        </message>
        <message>
            <source>The APB2 clock</source>
            <translation>APB2 时钟</translation>
        </message>
        <message>
            <source>The APB2 timer clock</source>
            <translation>APB2 定时器时钟</translation>
        </message>
        <message>
            <source>The APB3 clock</source>
            <translation>APB3 时钟</translation>
        </message>
        <message>
            <source>The ADC clock</source>
            <translation>ADC 时钟</translation>
        </message>
        <message>
            <source>The USB clock</source>
            <translation>USB 时钟</translation>
        </message>
        <message>
            <source>The PLL output</source>
            <translation>PLL 输出</translation>
        </message>
        <message>
            <source>A clock</source>
            <translation>某个时钟</translation>
        </message>
        <message>
            <source>The %1 clock</source>
            <translation>%1 时钟</translation>
        </message>
        <message>
            <source>%1 is %2 MHz, above its limit of %3 MHz.</source>
            <translation>%1 为 %2 MHz，超过其上限 %3 MHz。</translation>
        </message>
        <message>
            <source>%1 is %2 MHz, below its limit of %3 MHz.</source>
            <translation>%1 为 %2 MHz，低于其下限 %3 MHz。</translation>
        </message>
        <message>
            <source>Clock configuration: a clock is beyond its limit, nothing is generated.</source>
            <translation>时钟配置：有时钟超出其限制，未生成任何内容。</translation>
        </message>
        <message>
            <source>The system clock cannot be %1 MHz exactly from the chosen source; it is %2 MHz.</source>
            <translation>所选时钟源无法精确得到 %1 MHz 的系统时钟；现在为 %2 MHz。</translation>
        </message>
        <message>
            <source>APB%1 /%2 would make the APB%1 clock %3 MHz, above its limit of %4 MHz; the divider stays /%5.</source>
            <translation>APB%1 /%2 会使 APB%1 时钟为 %3 MHz，超过其上限 %4 MHz；分频保持 /%5。</translation>
        </message>
        <message>
            <source>Clock configuration: %1 clocks are beyond their limits, nothing is generated.</source>
            <translation>时钟配置：有 %1 个时钟超出其限制，未生成任何内容。</translation>
        </message>
    </context>
    <context>
        <name>VN48C536EPLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll输入时钟源范围为2-16MHz！</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
    </context>
    <context>
        <name>HttpsDownload</name>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Invalid URL : </source>
            <translation>无效的网址：</translation>
        </message>
        <message>
            <source>Overwrite Existing File</source>
            <translation>覆盖已有文件</translation>
        </message>
        <message>
            <source> already exists in the current directory. Overwrite?</source>
            <translation> 已存在于当前目录中，是否覆盖？</translation>
        </message>
        <message>
            <source>Unable to save the file </source>
            <translation>无法保存文件 </translation>
        </message>
        <message>
            <source>Download failed: </source>
            <translation>下载失败：</translation>
        </message>
        <message>
            <source>too many redirections</source>
            <translation>重定向次数过多</translation>
        </message>
        <message>
            <source>the address is not https: %1</source>
            <translation>地址不是https：%1</translation>
        </message>
        <message>
            <source>SSL Errors</source>
            <translation>SSL错误</translation>
        </message>
        <message>
            <source>One or more SSL errors has occurred: 
%1</source>
            <translation>发生了一个或多个SSL错误：
%1</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached (%2). Check the network connection and try again.</source>
            <translation>无法连接服务器 %1（%2）。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>no connection is allowed to it</source>
            <translation>不允许连接到该服务器</translation>
        </message>
        <message>
            <source>no answer within %1 seconds</source>
            <translation>%1 秒内没有应答</translation>
        </message>
        <message>
            <source>the server sent more than %1 bytes</source>
            <translation>服务器发送的数据超过 %1 字节</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Download Progress</source>
            <translation>下载进度</translation>
        </message>
        <message>
            <source>Downloading %1.</source>
            <translation>正在下载%1。</translation>
        </message>
    </context>
    <context>
        <name>NewVersionCheck</name>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>A new version of "VN48 Forge Board" has been detected, do you want to download it?</source>
            <translation>检测到"VN48 Forge Board"的新版本，是否下载？</translation>
        </message>
        <message>
            <source>Don't show this dialog box again</source>
            <translation>不再显示此对话框</translation>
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
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>The current tool is the latest version.</source>
            <translation>当前工具已是最新版本。</translation>
        </message>
        <message>
            <source>Select directory</source>
            <translation>选择目录</translation>
        </message>
        <message>
            <source>Download succeeded, storage location: </source>
            <translation>下载成功，存储位置：</translation>
        </message>
        <message>
            <source> Open Folder  </source>
            <translation> 打开文件夹  </translation>
        </message>
        <message>
            <source>it names no version of %1</source>
            <translation>其中没有 %1 的版本</translation>
        </message>
        <message>
            <source>"%1" is not a version number</source>
            <translation>"%1" 不是版本号</translation>
        </message>
        <message>
            <source>The version description from the server could not be read (%1), so it is not known whether a newer version exists.</source>
            <translation>无法读取服务器上的版本说明（%1），因此无法确定是否有新版本。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>ToolchainWriter</name>
        <message>
            <source>The toolchain project could not be written.</source>
            <translation>无法写入工具链工程。</translation>
        </message>
        <message>
            <source>Written before the failure: %1</source>
            <translation>失败前已写入: %1</translation>
        </message>
        <message>
            <source>Cannot read %1.</source>
            <translation>无法读取 %1。</translation>
        </message>
        <message>
            <source>%1 is not well-formed XML.</source>
            <translation>%1 不是格式正确的 XML。</translation>
        </message>
        <message>
            <source>%1 holds no %2 in the expected form; the file was left as it was.</source>
            <translation>%1 中没有预期形式的 %2;文件保持原样。</translation>
        </message>
        <message>
            <source>Cannot write %1.</source>
            <translation>无法写入 %1。</translation>
        </message>
        <message>
            <source>Cannot give %1 the project's name.</source>
            <translation>无法将 %1 改为工程名称。</translation>
        </message>
        <message>
            <source>The flash or RAM size of %1 is not known; no project file was touched.</source>
            <translation>%1 的闪存或 RAM 大小未知;未改动任何工程文件。</translation>
        </message>
    </context>
    <context>
        <name>VN48V536EPLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll输入时钟源范围为2-16MHz！</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
    </context>
    <context>
        <name>VN48C539PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll输入时钟源范围为2-16MHz！</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
    </context>
    <context>
        <name>VN48C570PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>pll input clock source range 2-16MHz!</source>
            <translation>pll输入时钟源范围为2-16MHz！</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_All</name>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Creating "inc" folder error!</source>
            <translation>创建"inc"文件夹出错！</translation>
        </message>
        <message>
            <source>Creating "src" folder error!</source>
            <translation>创建"src"文件夹出错！</translation>
        </message>
        <message>
            <source>The peripheral group "%1" of the chip database cannot name a file; no code was generated.</source>
            <translation>芯片数据库中的外设组“%1”不能用作文件名；未生成代码。</translation>
        </message>
        <message>
            <source>Code generation for %1 is not available yet.</source>
            <translation>%1 的代码生成尚未提供。</translation>
        </message>
        <message>
            <source>%1: it waits with fb_delay_ms, which the time base of the SYSTEM page gives; choose a Timebase Source there.</source>
            <translation>%1：它用 fb_delay_ms 延时，该函数由 SYSTEM 页的时基提供；请在那里选择时基源。</translation>
        </message>
        <message>
            <source>LWIP: it runs on the Ethernet MAC; set up the EMAC page.</source>
            <translation>LWIP：它运行在以太网 MAC 上；请设置 EMAC 页。</translation>
        </message>
        <message>
            <source>%1 label "%2": a label is a C name of at most %3 letters, digits and underscores.</source>
            <translation>%1 标签“%2”：标签须是最多 %3 个字母、数字和下划线组成的 C 名称。</translation>
        </message>
        <message>
            <source>These values cannot go into the generated code; nothing was written:</source>
            <translation>以下值无法写入生成的代码，未写入任何文件：</translation>
        </message>
        <message>
            <source>%1 label "%2": it gives the name %3, and names beginning with two underscores or with an underscore and a capital letter are reserved to the compiler.</source>
            <translation>%1 的标签 "%2"：它生成名称 %3，而以两个下划线或以下划线加大写字母开头的名称是编译器保留的。</translation>
        </message>
    </context>
    <context>
        <name>FileProblem</name>
        <message>
            <source>creating it failed (%1); the old file is kept</source>
            <translation>创建失败（%1）；原文件保持不变</translation>
        </message>
        <message>
            <source>flushing the new files below it to the disk failed (%1); they are removed, the old files are kept</source>
            <translation>将其下的新文件刷新到磁盘失败（%1）；新文件已删除，原文件保持不变</translation>
        </message>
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
        <message>
            <source>flushing it to the disk failed (%1); the old file is kept</source>
            <translation>刷新到磁盘失败（%1）；原文件保持不变</translation>
        </message>
        <message>
            <source>closing it failed (%1); the old file is kept</source>
            <translation>关闭文件失败（%1）；原文件保持不变</translation>
        </message>
        <message>
            <source>putting it in place of the old file failed (%1); the old file is kept</source>
            <translation>替换原文件失败（%1）；原文件保持不变</translation>
        </message>
        <message>
            <source>the file was replaced, but flushing its folder to the disk failed (%1)</source>
            <translation>文件已替换，但将其所在文件夹刷新到磁盘失败（%1）</translation>
        </message>
        <message>
            <source>writing it failed (%1); the old file is kept</source>
            <translation>写入文件失败（%1）；原文件保持不变</translation>
        </message>
    </context>
    <context>
        <name>SettingsFile</name>
        <message>
            <source>A setting could not be saved in %1. It applies until the program closes.</source>
            <translation>设置无法保存到 %1。它在程序关闭前有效。</translation>
        </message>
    </context>
    <context>
        <name>ParamSettingWidget</name>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
    </context>
    <context>
        <name>OneParamWidget</name>
        <message>
            <source>Parameter Description</source>
            <translation>参数说明</translation>
        </message>
        <message>
            <source>Dependency</source>
            <translation>依赖关系</translation>
        </message>
        <message>
            <source>"%1" takes values from %2 to %3: the %4 typed was set to %5.</source>
            <translation>“%1”的取值范围是 %2 到 %3：输入的 %4 已设为 %5。</translation>
        </message>
        <message>
            <source>%1 is past the numbers "%2" can hold: the value stays %3.</source>
            <translation>%1 超出了“%2”能容纳的数值：值保持为 %3。</translation>
        </message>
        <message>
            <source>Each part of "%1" takes values from 0 to 255: %2 was set to %3.</source>
            <translation>“%1”的每一段取值范围是 0 到 255：%2 已设为 %3。</translation>
        </message>
    </context>
    <context>
        <name>GPIOSettingWidget</name>
        <message>
            <source>Output level</source>
            <translation>输出电平</translation>
        </message>
        <message>
            <source>GPIO type</source>
            <translation>GPIO类型</translation>
        </message>
        <message>
            <source>Pull type</source>
            <translation>上下拉</translation>
        </message>
        <message>
            <source>GPIO mode</source>
            <translation>GPIO模式</translation>
        </message>
        <message>
            <source>Driver capability</source>
            <translation>驱动能力</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>标签</translation>
        </message>
        <message>
            <source>Pin Name</source>
            <translation>引脚名称</translation>
        </message>
        <message>
            <source>Signal on Pin</source>
            <translation>引脚信号</translation>
        </message>
        <message>
            <source>Modified</source>
            <translation>已修改</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Search: </source>
            <translation>搜索：</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>ParamRules</name>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>At this clock the bit timing gives %1 kbit/s, not the %2 kbit/s it was chosen for; no prescaler and segments give %2 kbit/s.</source>
            <translation>在此时钟下该位时序为 %1 kbit/s，而非选定时的 %2 kbit/s；没有分频系数和时间段能得到 %2 kbit/s。</translation>
        </message>
        <message>
            <source> parameter setting is incorrect. </source>
            <translation> 参数设置不正确。</translation>
        </message>
        <message>
            <source> Clock Frequency must be less than or equal to </source>
            <translation> 时钟频率必须小于或等于 </translation>
        </message>
        <message>
            <source>MHz and less than or equal to APB2 clock </source>
            <translation>MHz，且小于或等于 APB2 时钟 </translation>
        </message>
        <message>
            <source>. Please set </source>
            <translation>。请将 </translation>
        </message>
        <message>
            <source> more than </source>
            <translation> 设置为大于 </translation>
        </message>
        <message>
            <source> Clock Frequency is </source>
            <translation> 时钟频率为 </translation>
        </message>
        <message>
            <source>Due to the low I2S clock, the maximum value that can be set is </source>
            <translation>由于 I2S 时钟过低，可设置的最大值为 </translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider stays /%6.</source>
            <translation>“%1” /%2 会使 %3 时钟为 %4 MHz，超过其上限 %5 MHz；分频保持 /%6。</translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider is now /%6, the fastest within the limit.</source>
            <translation>“%1” /%2 会使 %3 时钟为 %4 MHz，超过其上限 %5 MHz；分频改为 /%6，即上限内最快的分频。</translation>
        </message>
        <message>
            <source>"%1" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz.</source>
            <translation>“%1” /%2 会使 %3 时钟为 %4 MHz，超过其上限 %5 MHz。</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate stays %7.</source>
            <translation>“%1” %2 不是 %3 时钟 %4 MHz 能得到的采样率：它能得到 %5 至 %6 kHz；采样率保持 %7。</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate is now %7, the highest within them.</source>
            <translation>“%1” %2 不是 %3 时钟 %4 MHz 能得到的采样率：它能得到 %5 至 %6 kHz；采样率改为 %7，即其中最高的。</translation>
        </message>
        <message>
            <source>"%1" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz.</source>
            <translation>“%1” %2 不是 %3 时钟 %4 MHz 能得到的采样率：它能得到 %5 至 %6 kHz。</translation>
        </message>
    </context>
    <context>
        <name>ProCheckBox</name>
        <message>
            <source>Conflict with:</source>
            <translation>冲突对象：</translation>
        </message>
        <message>
            <source>The following signals are not found in all pins, you can switch pin remapping in SCFG: </source>
            <translation>以下信号在所有引脚中均未找到，可在 SCFG 中切换引脚重映射：</translation>
        </message>
    </context>
    <context>
        <name>ProComboBox</name>
        <message>
            <source>Conflict with:</source>
            <translation>冲突对象：</translation>
        </message>
        <message>
            <source>The following signals are not found in all pins, you can switch pin remapping in SCFG: </source>
            <translation>以下信号在所有引脚中均未找到，可在 SCFG 中切换引脚重映射：</translation>
        </message>
    </context>
    <context>
        <name>Mid_ParamSettingWidget</name>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
    </context>
    <context>
        <name>DMASettingWidget</name>
        <message>
            <source>DMA Request Settings</source>
            <translation>DMA请求设置</translation>
        </message>
        <message>
            <source>EDMA Request Settings</source>
            <translation>EDMA请求设置</translation>
        </message>
        <message>
            <source>DMA Request Generator Settings</source>
            <translation>DMA请求发生器设置</translation>
        </message>
        <message>
            <source>EDMA Request Generator Settings</source>
            <translation>EDMA请求发生器设置</translation>
        </message>
        <message>
            <source>DMA Request Synchronization Settings</source>
            <translation>DMA请求同步设置</translation>
        </message>
        <message>
            <source>EDMA Request Synchronization Settings</source>
            <translation>EDMA请求同步设置</translation>
        </message>
        <message>
            <source>Double memory mode</source>
            <translation>双存储器模式</translation>
        </message>
        <message>
            <source>2D Mode</source>
            <translation>2D模式</translation>
        </message>
        <message>
            <source>2D mode</source>
            <translation>2D模式</translation>
        </message>
        <message>
            <source>Linked table transfer Mode</source>
            <translation>链表传输模式</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>优先级</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>No available DMA channels for configurated peripherals!</source>
            <translation>已配置的外设没有可用的DMA通道！</translation>
        </message>
        <message>
            <source>No available DMA requests for configurated peripherals!</source>
            <translation>已配置的外设没有可用的DMA请求！</translation>
        </message>
        <message>
            <source>No available DMA request!</source>
            <translation>没有可用的DMA请求！</translation>
        </message>
        <message>
            <source>No available channel for configurated DMA Request! </source>
            <translation>已配置的DMA请求没有可用通道！</translation>
        </message>
        <message>
            <source> has been used</source>
            <translation> 已被占用</translation>
        </message>
        <message>
            <source>EDMA Request</source>
            <translation>EDMA请求</translation>
        </message>
        <message>
            <source>DMA Request</source>
            <translation>DMA请求</translation>
        </message>
        <message>
            <source>DMA Request Parameters</source>
            <translation>DMA请求参数</translation>
        </message>
        <message>
            <source>EDMA Request Parameters</source>
            <translation>EDMA请求参数</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Tasks_Config</name>
        <message>
            <source>The task name may have at most %1 characters</source>
            <translation>任务名称最多 %1 个字符</translation>
        </message>
        <message>
            <source>The input length of this parameter must be &lt;= configMAX_TASK_NAME_LEN</source>
            <translation>此参数的输入长度必须 &lt;= configMAX_TASK_NAME_LEN</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Queues_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Times_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
        <message>
            <source>Set configUSE_TIMERS to Enable first</source>
            <translation>请先将 configUSE_TIMERS 设为使能</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Events_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_Mutexes_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
        <message>
            <source>Set configUSE_MUTEXES to Enable first</source>
            <translation>请先将 configUSE_MUTEXES 设为使能</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_RecursiveMutexes_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
        <message>
            <source>Set configUSE_RECURSIVE_MUTEXES to Enable first</source>
            <translation>请先将 configUSE_RECURSIVE_MUTEXES 设为使能</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_BinarySemaphores_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_CountingSemaphores_Config</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The input string does not conform to the naming rules of C language</source>
            <translation>输入的字符串不符合C语言命名规则</translation>
        </message>
        <message>
            <source> already exists, please choose another one! </source>
            <translation> 已存在，请另选一个！</translation>
        </message>
        <message>
            <source>Please enter numbers</source>
            <translation>请输入数字</translation>
        </message>
        <message>
            <source>Enter NULL, a number or a variable name, optionally with a leading &amp;</source>
            <translation>请输入 NULL、数字或变量名（可带前导 &amp;）</translation>
        </message>
        <message>
            <source>Enter a C type name</source>
            <translation>请输入C类型名</translation>
        </message>
        <message>
            <source>Unknown choice</source>
            <translation>未知选项</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input error, input range is </source>
            <translation>输入错误，输入范围为 </translation>
        </message>
        <message>
            <source>Set configUSE_COUNTING_SEMAPHORES to Enable first</source>
            <translation>请先将 configUSE_COUNTING_SEMAPHORES 设为使能</translation>
        </message>
    </context>
    <context>
        <name>FreeRTOS_HeapUsage_Config</name>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Heap size: %1</source>
            <translation>堆大小：%1</translation>
        </message>
        <message>
            <source>Heap used: %1</source>
            <translation>已用堆：%1</translation>
        </message>
        <message>
            <source>Heap left: %1</source>
            <translation>剩余堆：%1</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_USB</name>
        <message>
            <source>The USB_DEVICE page has no parameter %1.</source>
            <translation>USB_DEVICE页面没有参数%1。</translation>
        </message>
        <message>
            <source>usb_conf.h has no define %1.</source>
            <translation>usb_conf.h中没有定义%1。</translation>
        </message>
        <message>
            <source>The USB_DEVICE parameter %1 is not a byte count: %2</source>
            <translation>USB_DEVICE参数%1不是字节数：%2</translation>
        </message>
        <message>
            <source>%1 cannot be completed: the file or one of its USB sections is missing.</source>
            <translation>无法完成%1：文件或其中的USB段缺失。</translation>
        </message>
        <message>
            <source>The USB_DEVICE parameter %1 cannot go into a descriptor: %2</source>
            <translation>USB_DEVICE参数%1不能写入描述符：%2</translation>
        </message>
        <message>
            <source>The class header has no define %1.</source>
            <translation>类头文件中没有定义%1。</translation>
        </message>
        <message>
            <source>%1 is missing from the include folder: install the firmware package of the chip and generate again.</source>
            <translation>头文件目录中缺少%1：请安装该芯片的固件包后重新生成。</translation>
        </message>
        <message>
            <source>%1 cannot be written.</source>
            <translation>无法写入%1。</translation>
        </message>
        <message>
            <source>%1 lacks the line the second core's definitions follow: %2</source>
            <translation>%1 中缺少第二个内核的定义所跟随的行：%2</translation>
        </message>
        <message>
            <source>%1 is missing from the source folder: both USB cores run its class, and the second core needs this copy of the firmware package's class source. Prepare the project files again and generate.</source>
            <translation>源文件目录中缺少%1：两个 USB 内核运行同一个类，第二个内核需要固件包类源文件的这份副本。请重新准备工程文件后再生成。</translation>
        </message>
        <message>
            <source>%1 is missing from the source folder: install the firmware package of the chip and generate again.</source>
            <translation>源文件目录中缺少%1：请安装该芯片的固件包后重新生成。</translation>
        </message>
        <message>
            <source>The USB_HOST page has no parameter %1.</source>
            <translation>USB_HOST 页没有参数 %1。</translation>
        </message>
        <message>
            <source>The %1 parameter %2 is not a size: %3</source>
            <translation>%1 的参数 %2 不是大小：%3</translation>
        </message>
    </context>
    <context>
        <name>Mid_ParamSettingConfiguration</name>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>The sum of endpoint transmit and receive FIFO sizes must be less than or equal to </source>
            <translation>端点发送和接收FIFO大小之和必须小于或等于</translation>
        </message>
        <message>
            <source> must be less than or equal to </source>
            <translation> 必须小于或等于</translation>
        </message>
    </context>
    <context>
        <name>ParamGroupList</name>
        <message>
            <source>Expand All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
    </context>
    <context>
        <name>VN48C574PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>PackArchive</name>
        <message>
            <source>The file cannot be read.</source>
            <translation>无法读取该文件。</translation>
        </message>
        <message>
            <source>The file is not a zip archive.</source>
            <translation>该文件不是 zip 压缩包。</translation>
        </message>
        <message>
            <source>The archive is damaged.</source>
            <translation>压缩包已损坏。</translation>
        </message>
        <message>
            <source>The archive is damaged at %1.</source>
            <translation>压缩包在 %1 处已损坏。</translation>
        </message>
        <message>
            <source>The archive holds no files.</source>
            <translation>压缩包中没有文件。</translation>
        </message>
        <message>
            <source>Two entries have the name %1.</source>
            <translation>有两个条目同名：%1。</translation>
        </message>
        <message>
            <source>An entry name is not valid text: %1.</source>
            <translation>条目名称不是有效文本：%1。</translation>
        </message>
        <message>
            <source>The entry %1 would be written outside the package folder.</source>
            <translation>条目 %1 会被写到固件包文件夹之外。</translation>
        </message>
        <message>
            <source>The entry %1 is a link or a special file.</source>
            <translation>条目 %1 是链接或特殊文件。</translation>
        </message>
        <message>
            <source>The entry %1 is damaged (CRC error).</source>
            <translation>条目 %1 已损坏（CRC 错误）。</translation>
        </message>
        <message>
            <source>The package unpacks to more than %1 MB.</source>
            <translation>固件包解压后超过 %1 MB。</translation>
        </message>
        <message>
            <source>The entry %1 unpacks to more than its archive can plausibly hold.</source>
            <translation>条目 %1 解压后的大小远超压缩包可能容纳的大小。</translation>
        </message>
        <message>
            <source>Not enough free disk space: the package needs %1 MB.</source>
            <translation>磁盘空间不足：固件包需要 %1 MB。</translation>
        </message>
        <message>
            <source>The entry %1 could not be written: the disk is full or the folder is not writable.</source>
            <translation>无法写入条目 %1：磁盘已满或文件夹不可写。</translation>
        </message>
        <message>
            <source>The unpacking was stopped.</source>
            <translation>解压已停止。</translation>
        </message>
        <message>
            <source>The entry %1 names the package folder itself, not a file or a folder in it.</source>
            <translation>条目 %1 指向固件包文件夹本身，而不是其中的文件或文件夹。</translation>
        </message>
        <message>
            <source>The entry %1 is a file, and other entries need a folder of that name.</source>
            <translation>条目 %1 是一个文件，而其他条目需要同名的文件夹。</translation>
        </message>
        <message>
            <source>The name or the path of the entry %1 is longer than a file system takes (a name at most %2 bytes, a path at most %3).</source>
            <translation>条目 %1 的名称或路径超过了文件系统的限制（名称最多 %2 字节，路径最多 %3 字节）。</translation>
        </message>
    </context>
    <context>
        <name>TextRules</name>
        <message>
            <source>A USB string descriptor holds printable Latin-1 characters only.</source>
            <translation>USB 字符串描述符只能包含可打印的 Latin-1 字符。</translation>
        </message>
        <message>
            <source>A USB string descriptor cannot hold quotes or backslashes.</source>
            <translation>USB 字符串描述符不能包含引号或反斜杠。</translation>
        </message>
        <message>
            <source>A USB string descriptor holds at most %1 characters.</source>
            <translation>USB 字符串描述符最多包含 %1 个字符。</translation>
        </message>
    </context>
    <context>
        <name>GenerateCode_LWIP</name>
        <message>
            <source>fb_lwip.c: %1 "%2" is no address of four parts 0 to 255; %3 keeps the template's address</source>
            <translation>fb_lwip.c：%1“%2”不是由四个 0 到 255 的数组成的地址；%3 保留模板中的地址</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it is not the inc folder of a project, so no port folder is replaced</source>
            <translation>sys_arch.h 留在 %1：它不是工程的 inc 文件夹，因此不替换任何移植文件夹</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: %2 cannot be made</source>
            <translation>sys_arch.h 留在 %1：无法创建 %2</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it cannot be copied to %2</source>
            <translation>sys_arch.h 留在 %1：无法复制到 %2</translation>
        </message>
        <message>
            <source>sys_arch.h stays in %1: it cannot be placed in %2</source>
            <translation>sys_arch.h 留在 %1：无法放入 %2</translation>
        </message>
    </context>
    <context>
        <name>OP_Configuration_Diagram</name>
        <message>
            <source>ModeType1_point1</source>
            <translation>1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。
  在这种情况下,OP_OUT对应的GPIO可以释放,用于其他目的。

2.计算公式为：Vout = (VINP - VINM) * A  A: amplifier open loop gain (开环增益)
  若按图所示外接电阻R3,R4，则A = (1 + R3/R4)</translation>
        </message>
        <message>
            <source>ModeType2_point1</source>
            <translation>1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。
  在这种情况下,OP_OUT对应的GPIO可以释放,用于其他目的。

2.计算公式为：Vout = VINP</translation>
        </message>
        <message>
            <source>ModeType3_point1</source>
            <translation>1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。
  在这种情况下,OP_OUT对应的GPIO可以释放,用于其他目的。

2.计算公式为：Vout = VINP (1 + R1/R2)</translation>
        </message>
        <message>
            <source>ModeType4_point1</source>
            <translation>1.正向增益计算公式为：Vout = VINP (1 + R1/R2)</translation>
        </message>
        <message>
            <source>ModeType5_point1</source>
            <translation>1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。
  在这种情况下, OP_OUT对应的GPIO可以释放,用于其他目的。

2.正向增益计算公式为：Vout = VINP (1 + R1/R2)，此时INM接GND
  反向增益计算公式为：△Vout = - (R1/R2) * △VINM ，此时INPx接Vref(参考电压)
  且Vref需取适当值，保证OPA输入输出电压均在SPEC规定范围内</translation>
        </message>
        <message>
            <source>ModeType6_point1</source>
            <translation>1.正向增益计算公式为：Vout = VINP (1 + R1/R2)，此时INM接GND
  反向增益计算公式为：△Vout = - (R1/R2) * △VINM，此时INPx接Vref(参考电压)
  且Vref需取适当值，保证OPA输入输出电压均在SPEC规定范围内</translation>
        </message>
    </context>
    <context>
        <name>VN48C610PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48E033PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>TMR_Configuration_Diagram</name>
        <message>
            <source>External clock</source>
            <translation>外部时钟</translation>
        </message>
    </context>
    <context>
        <name>VN48RX574PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C620PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC时钟最大为28 MHz，当前配置的ADC时钟不正确，请确认是否继续？</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C611PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟最大为 35 MHz。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
        <message>
            <source>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟必须小于 APB2 时钟。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>VN48C615PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>PLL clock / 2</source>
            <translation>PLL时钟 / 2</translation>
        </message>
        <message>
            <source>PLL clock / 4</source>
            <translation>PLL时钟 / 4</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Can not support pll clock less than</source>
            <translation>pll时钟不能小于</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟最大为 35 MHz。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
        <message>
            <source>The ADC clock must be less than the APB2 clock. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟必须小于 APB2 时钟。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>VN48C618PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
    </context>
    <context>
        <name>VN48V618PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
    </context>
    <context>
        <name>VN48C512PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS时钟</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.需要在“引脚与配置--CRM”中启用“hext”。</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.需要在“引脚与配置”中启用“USB_OTGHS1”。</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY时钟必须为12MHz，但当前配置的PHY时钟不正确。请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>VN48C516PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS时钟</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.需要在“引脚与配置--CRM”中启用“hext”。</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.需要在“引脚与配置”中启用“USB_OTGHS1”。</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY时钟必须为12MHz，但当前配置的PHY时钟不正确。请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>VN48C650PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出1，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output 2, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出2，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Useage limited:</source>
            <translation>使用限制：</translation>
        </message>
        <message>
            <source>Temperature range - 40~85 degree. </source>
            <translation>温度范围 -40~85 度。</translation>
        </message>
        <message>
            <source>VDD must over 3.0V. </source>
            <translation>VDD 必须高于 3.0V。</translation>
        </message>
    </context>
    <context>
        <name>VN48C652PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出1，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output 2, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出2，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Useage limited:</source>
            <translation>使用限制：</translation>
        </message>
        <message>
            <source>Temperature range - 40~85 degree. </source>
            <translation>温度范围 -40~85 度。</translation>
        </message>
        <message>
            <source>VDD must over 3.0V. </source>
            <translation>VDD 必须高于 3.0V。</translation>
        </message>
    </context>
    <context>
        <name>VN48C680PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>apb3clk不能大于</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C681PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>apb3clk不能大于</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C683PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>apb3clk不能大于</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
        </message>
    </context>
    <context>
        <name>VN48C697PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>USB clock</source>
            <translation>USB时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb1clk greater than</source>
            <translation>apb1clk不能大于</translation>
        </message>
        <message>
            <source>Can not support apb2clk greater than</source>
            <translation>apb2clk不能大于</translation>
        </message>
        <message>
            <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USB时钟必须为48MHz，但当前配置的USB时钟不正确。请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Need to enable "USART1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART1”。</translation>
        </message>
        <message>
            <source>Need to enable "USART2" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART2”。</translation>
        </message>
        <message>
            <source>Need to enable "USART3" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“USART3”。</translation>
        </message>
        <message>
            <source>Need to enable "I2C1" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“I2C1”。</translation>
        </message>
        <message>
            <source>Need to enable "ADC" in "Pin out Configuration".</source>
            <translation>需要在“引脚与配置”中启用“ADC”。</translation>
        </message>
        <message>
            <source>USBFS clock</source>
            <translation>USBFS时钟</translation>
        </message>
        <message>
            <source>I2SF5 external clock input error! </source>
            <translation>I2SF5外部时钟输入错误！ </translation>
        </message>
        <message>
            <source>Can not support I2SF5 clock greater than</source>
            <translation>I2SF5时钟不能大于</translation>
        </message>
        <message>
            <source>I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.</source>
            <translation>I2SF5：设计文件不保存外部时钟，外部时钟重新从 8.000 MHz 开始。</translation>
        </message>
        <message>
            <source>1.Need to enable "hext" in "Pin out Configuration--CRM".</source>
            <translation>1.需要在“引脚与配置--CRM”中启用“hext”。</translation>
        </message>
        <message>
            <source>2.Need to enable "USB_OTGHS1" in "Pin out Configuration".</source>
            <translation>2.需要在“引脚与配置”中启用“USB_OTGHS1”。</translation>
        </message>
        <message>
            <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
            <translation>USBHS PHY时钟必须为12MHz，但当前配置的PHY时钟不正确。请确认是否继续？</translation>
        </message>
    </context>
    <context>
        <name>VN48D240PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟最大为 35 MHz。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出1，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>APB1 clock</source>
            <translation>APB1时钟</translation>
        </message>
        <message>
            <source>apb1 clock</source>
            <translation>apb1时钟</translation>
        </message>
        <message>
            <source>High speed external clock</source>
            <translation>高速外部时钟</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>apb3clk不能大于</translation>
        </message>
    </context>
    <context>
        <name>VN48D244PLL</name>
        <message>
            <source>Low speed internal clock</source>
            <translation>低速内部时钟</translation>
        </message>
        <message>
            <source>Low speed external crystal</source>
            <translation>低速外部晶振</translation>
        </message>
        <message>
            <source>High speed external crystal</source>
            <translation>高速外部晶振</translation>
        </message>
        <message>
            <source>High speed internal clock</source>
            <translation>高速内部时钟</translation>
        </message>
        <message>
            <source>System clock</source>
            <translation>系统时钟</translation>
        </message>
        <message>
            <source>ADC clock</source>
            <translation>ADC时钟</translation>
        </message>
        <message>
            <source>hext input error!</source>
            <translation>hext输入错误！</translation>
        </message>
        <message>
            <source>sclk input error!</source>
            <translation>sclk输入错误！</translation>
        </message>
        <message>
            <source>Can not support sclk greater than</source>
            <translation>sclk不能大于</translation>
        </message>
        <message>
            <source>Can not support pll clock greater than</source>
            <translation>pll时钟不能大于</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>List</source>
            <translation>列表</translation>
        </message>
        <message>
            <source>When FREERTOS is activated, this option is invalid.</source>
            <translation>启用FREERTOS时，此选项无效。</translation>
        </message>
        <message>
            <source>Low speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>低速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>High speed external crystal, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>高速外部晶振，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>Clock output, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>pll_ms input error!</source>
            <translation>pll_ms输入错误！</translation>
        </message>
        <message>
            <source>pll_ns input error!</source>
            <translation>pll_ns输入错误！</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?

The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？

必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
            <translation>pll_ns输入错误，是否自动调整？

必须满足以下条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
        </message>
        <message>
            <source>The maximum ADC clock is 35 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
            <translation>ADC 时钟最大为 35 MHz。当前配置的 ADC 时钟有误，请确认是否继续？</translation>
        </message>
        <message>
            <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
            <translation>pll_ms输入错误，是否自动调整？
必须满足以下条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
        </message>
        <message>
            <source>PLL clock</source>
            <translation>PLL时钟</translation>
        </message>
        <message>
            <source>Clock output 1, Need to enable in "Pin out Configuration--CRM".</source>
            <translation>时钟输出1，需要在“引脚与配置--CRM”中启用。</translation>
        </message>
        <message>
            <source>APB1 clock</source>
            <translation>APB1时钟</translation>
        </message>
        <message>
            <source>apb1 clock</source>
            <translation>apb1时钟</translation>
        </message>
        <message>
            <source>High speed external clock</source>
            <translation>高速外部时钟</translation>
        </message>
        <message>
            <source>Can not support apb3clk greater than</source>
            <translation>apb3clk不能大于</translation>
        </message>
    </context>
    <context>
        <name>NetworkFetch</name>
        <message>
            <source>the download helper could not be started</source>
            <translation>下载助手程序无法启动</translation>
        </message>
        <message>
            <source>the download helper ended without a result</source>
            <translation>下载助手程序未给出结果就已结束</translation>
        </message>
    </context>
    <context>
        <name>PllFactorPage</name>
        <message>
            <source>No value from %1 to %2 keeps the PLL and every clock within its limits; %3 stays %4.</source>
            <translation>%1 到 %2 之间没有能使 PLL 和所有时钟都在限制内的值；%3 保持为 %4。</translation>
        </message>
        <message>
            <source>The system clock cannot stay %1 MHz, above its limit of %2 MHz: with the PLL in %3 mode it is %4 MHz.</source>
            <translation>系统时钟不能保持为超出其限制 %2 MHz 的 %1 MHz：PLL 处于%3模式时为 %4 MHz。</translation>
        </message>
        <message>
            <source>The system clock cannot be %1 MHz exactly with the PLL in %2 mode; it is %3 MHz.</source>
            <translation>PLL 处于%2模式时无法精确得到 %1 MHz 的系统时钟；现在为 %3 MHz。</translation>
        </message>
        <message>
            <source>normal</source>
            <translation>常规（normal）</translation>
        </message>
        <message>
            <source>flexible</source>
            <translation>灵活（flexible）</translation>
        </message>
    </context>
    <context>
        <name>UserCodeMerge</name>
        <message>
            <source>the new file has no region of this name</source>
            <translation>新文件中没有此名称的区域</translation>
        </message>
        <message>
            <source>the new file has fewer regions of this name, and the ones before it took them</source>
            <translation>新文件中此名称的区域较少，已被它前面的同名区域占用</translation>
        </message>
        <message>
            <source>its end marker is missing</source>
            <translation>缺少其结束标记</translation>
        </message>
        <message>
            <source>its begin marker is missing</source>
            <translation>缺少其开始标记</translation>
        </message>
        <message>
            <source>other user code markers stand inside it, so neither it nor a region inside it was carried</source>
            <translation>其中含有其他用户代码标记，因此它及其内部的区域均未带入</translation>
        </message>
        <message>
            <source>its markers cross those of region %1</source>
            <translation>它的标记与区域 %1 的标记交叉</translation>
        </message>
    </context>
    <context>
        <name>QFileDialog</name>
        <message>
            <source>Look in:</source>
            <translation>查看：</translation>
        </message>
        <message>
            <source>File &amp;name:</source>
            <translation>文件名(&amp;N)：</translation>
        </message>
        <message>
            <source>Files of type:</source>
            <translation>文件类型：</translation>
        </message>
        <message>
            <source>Directory:</source>
            <translation>目录：</translation>
        </message>
        <message>
            <source>&amp;Choose</source>
            <translation>选择(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>打开(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>保存(&amp;S)</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>后退</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>前进</translation>
        </message>
        <message>
            <source>Parent Directory</source>
            <translation>父目录</translation>
        </message>
        <message>
            <source>Create New Folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>列表视图</translation>
        </message>
        <message>
            <source>Detail View</source>
            <translation>详细视图</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>新建文件夹(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Rename</source>
            <translation>重命名(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>删除(&amp;D)</translation>
        </message>
        <message>
            <source>Show &amp;hidden files</source>
            <translation>显示隐藏文件(&amp;H)</translation>
        </message>
        <message>
            <source>Directories</source>
            <translation>目录</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <source>Folder</source>
            <comment>All other platforms</comment>
            <translation>文件夹</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 文件</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>驱动器</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <comment>All other platforms</comment>
            <translation>快捷方式</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Recent Places</source>
            <translation>最近访问的位置</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete '%1'?</source>
            <translation>确实要删除“%1”吗？</translation>
        </message>
        <message>
            <source>'%1' is write protected.
Do you want to delete it anyway?</source>
            <translation>“%1”受写保护。
仍要删除吗？</translation>
        </message>
        <message>
            <source>Could not delete directory.</source>
            <translation>无法删除目录。</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 已存在。
要替换它吗？</translation>
        </message>
        <message>
            <source>%1
File not found.
Please verify the correct file name was given.</source>
            <translation>%1
找不到文件。
请确认给出的文件名是否正确。</translation>
        </message>
        <message>
            <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
            <translation>%1
找不到目录。
请确认给出的目录名是否正确。</translation>
        </message>
    </context>
    <context>
        <name>QFileSystemModel</name>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>修改日期</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>我的电脑</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>计算机</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>无效的文件名</translation>
        </message>
        <message>
            <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
            <translation>&lt;b&gt;不能使用名称“%1”。&lt;/b&gt;&lt;p&gt;请换一个名称，字符少一些或不含标点符号。</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>是(&amp;Y)</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>否(&amp;N)</translation>
        </message>
    </context>
</TS>
