<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Network UPS Tools 客户端</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>用</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>由 Orvik 开发者制作</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>制作者：</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>监控 UPS 状态、配置关机规则，并在发生电源事件时接收通知。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>构建 %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>清除 Orvik 的所有数据…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>提交调试日志</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>诊断报告</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>不包含本计算机的名称和服务器的用户名</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>您的电子邮件地址</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>您遇到了什么问题？</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>请描述您遇到的问题</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>提交调试日志</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>保存报告…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>将同一份报告保存到文件，以附在错误报告中</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>正在收集调试信息…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>正在提交到服务器…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ 提交失败： </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ 报告已保存到 </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ 无法保存报告： </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>所有设置将恢复为默认值。您的服务器和规则不受影响。</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>设置、服务器、规则、历史记录、密钥环中的服务器密码和自动启动项：在退出前全部清除。</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>一份帮助查找问题的报告：Orvik 的版本、设置、您的服务器和规则（不含密码）、每台服务器当前的应答，以及最近的日志行。</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>正在提交调试日志</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1必须是 http:// 或 https:// 地址</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1不能包含用户名或密码：请将令牌填入其字段</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>通道需要一个名称</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>主题必须由 1 到 64 个字母、数字、“-”或“_”组成</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify 需要应用的令牌</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Webhook 的地址</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>方法必须是 POST、PUT 或 PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>标头名称只能包含字母、数字和“-”</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>请指定携带令牌的标头（例如 Authorization）</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>令牌必须为一行</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>缺少 SMTP 服务器</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>发件人必须是单个地址，例如 ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>请至少指定一个收件人</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>“%1”不是电子邮件地址</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>缺少 %1 的密码</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>用户名必须为一行</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>停电</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>电源已恢复</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>电池电量危急</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>需要更换电池</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>过载</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>正在关机</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>服务器已断开</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>服务器已重新连接</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>规则已运行</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik 已启动</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik 已停止</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>历史记录已关闭</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ 设置未保存</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>UPS 控制： </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>关于 Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>清除 Orvik 的所有数据</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>清除 Orvik 在本计算机上保存的全部内容并退出？</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Orvik 的数据文件夹</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 台服务器</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>清除并退出</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>密钥环： </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>自动启动项： </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>通过 NUT 服务器监控您的 UPS，并在停电时安全关闭本计算机。</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>以下内容将被删除且无法恢复：
• 您的设置、服务器和规则，以及 UPS 的历史记录，位于 %1
• 密钥环中您服务器的密码（%2）
• 登录时启动 Orvik 的项目，%3

Orvik 本身仍保持安装：下次将重新开始。</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n 台服务器</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>“%1”不是日期</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>“%1”是占位值，不是电池的日期</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>“%1”是将来的日期</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>您输入的日期</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>停电次数还不足以判断（需要 3 次，目前 %1 次，每次至少用掉 5 % 的电量）</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>一年前</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>这些停电中的第一次</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>在相同负载下，续航与%1大致相同</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>在相同负载下，续航比%2少约 %1 %</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>在相同负载下，续航比%2多约 %1 %</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>电池保养</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source> years</source>
        <translation> 年</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>更换周期</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>每季度（1 月、4 月、7 月、10 月）</translation>
    </message>
    <message>
        <source>day </source>
        <translation>日期 </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>未勾选：使用 UPS 报告的日期（battery.date，否则为 battery.mfr.date）。状态卡上的“我已更换电池”会设为今天。</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>快速电池测试，前提是 UPS 提供该测试且用户有权运行（upsd.users 中的 instcmds）。在电池供电时、电量低于 90 % 或停电后一小时内会跳过，并在次日重试。测试期间的电池供电不会触发规则，也不会通知。</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>电池安装日期</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>更换周期（年）</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>电池自检</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>每月的日期</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 请更换 %1 的电池</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 %1 的电池即将需要更换</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>它的电池安装于 %1（%2 前，依据：%3）；请在 %4 前更换。更换后，在状态窗口中它的卡片上选择“我已更换电池”。</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 %1 上的电池测试失败</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1。停电时电池可能撑不住负载。</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>%1 通道</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>我的手机</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>通过此通道发送警报</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>额外的 CA 证书</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>仅用于有自有 CA 的服务器（PEM 文件）</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA 证书</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>免打扰时段：不发送其他事件，从</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>发送测试</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>访问令牌（可选）</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>访问令牌</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>访问令牌</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>应用令牌</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>应用令牌</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Webhook 地址</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>Webhook 地址</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>JSON 正文</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>占位符： </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>令牌标头</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>标头值</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>标头值</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS（通常为 587 端口）</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>连接时使用 TLS（通常为 465 端口）</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>留空：不登录</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>To</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> （始终发送）</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 最低</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 低</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 默认</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 高</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 紧急</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>强制关机、电池电量危急和正在进行的关机始终会发送，不受免打扰时段限制。无法送达的警报会被保留（最近 500 条），并在通道恢复应答时附上时间发送。</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>。每个都以 JSON 文本填入，因此应放在引号内；{critical} 为 true 或 false。</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>免打扰开始</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>免打扰结束</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>正在发送测试</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 个事件</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>免打扰 %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ 已送达： </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 个事件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>警报通道</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>移除…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>发送测试</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik：警报通道 %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ 密钥环未接受该通道的密钥，因此“%1”未保存：%2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>移除通道</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>移除通道“%1”？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ 通道已移除，但其密钥仍在密钥环中： </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>电源事件也会发送到这些通道：ntfy、Gotify、任何 webhook（Home Assistant、Discord、Slack 等）和电子邮件。令牌和密码保存在密钥环中。</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>它的设置和密钥环中的密钥将被删除，尚未送达的警报也会一并删除。</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>警报通道</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>正在发送测试</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>电池电量 %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>电池电量为 %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>电池续航 %1 %2 分钟</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>电池续航为 %1 分钟</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>UPS 正在使用电池供电</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>UPS 正在使用电池运行</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>UPS 报告电池电量低</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>UPS 电池电量已到危急水平</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>UPS 负载 %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>UPS 负载为 %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>电池电量 %1 %2% 且续航 %1 %3 分钟</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>电池 %1%，剩余 %2 分钟</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>UPS 服务器下令强制关机（FSD）</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>UPS 服务器已下令强制关机</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>仅通知</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>立即关机</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>延迟后关机</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>仅通知</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>关闭这台%1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>1 秒后关闭这台%1</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>%2 秒后关闭这台%1</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>让这台%1进入睡眠</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>这台%1有 1 个电源仍然安全</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>这台%1有 %n 个电源仍然安全</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1（需要 %2 个）：暂不关机。</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>自动关机已关闭：请保存您的工作并立即关闭这台%1。</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>心跳监控</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>启用心跳监控</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>心跳 URL</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>心跳间隔（分钟）</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ 不是 http 或 https 地址：不会发送心跳</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>定期向某个 URL 发送 HTTP GET 请求以进行健康监控（例如 status.example.com、在线监控服务）</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>最近一小时</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>一年</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> （最低 %1，最高 %2）</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>此时段没有数据</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>电源已恢复</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>更换电池</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>过载</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接断开</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>连接恢复</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>数据过时</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>数据已更新</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>规则已触发</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik 已启动</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik 已停止</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>电池测试</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>电池已更换</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>此服务器的读数…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>下方显示的事件…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>服务器(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>时段(&amp;P)：</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>阴影：橙色为停电期间的电池供电；紫色为电池自检。</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>事件来源(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>类型(&amp;K)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>所有服务器</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>续航趋势（过去一年）： </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> （%1 次可比较的停电和测试）</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>续航趋势：无法读取历史记录（%1）</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 读数.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik 事件.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>事件来源</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>UPower 读取的所有 UPS 都已在监控中。</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>编辑本计算机的 UPS</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>添加本计算机的 UPS</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>改为添加 NUT 服务器…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>此版本无法读取 UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>这台%1的 UPS</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1，因此无法读取本计算机的任何 UPS。UPower 随桌面提供：一旦运行，UPS 就会显示在这里。</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower 未找到任何 UPS。请将 UPS 的 USB 线连接到本计算机。如果这里有 NUT 驱动程序在为其运行，驱动程序会占用该设备，UPower 无法读取：请改为添加本计算机的 NUT 服务器（localhost）。</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>UPower 在这台%1自身端口（USB）上读取的 UPS 设备。即使拔出后重新插入，Orvik 也会跟踪您选择的那台。</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>当 UPS 使用电池供电且 UPower 发出电池电量低警告时，Orvik 会关闭这台%1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>UPS 设备</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>添加服务器…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>显示状态…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史记录…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>管理服务器…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>管理规则…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>关于 Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>访问网站…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>取消关机（%1）</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 现在正使用电池运行（剩余 %2%）</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 现在正使用电池运行</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ 停电</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ 电源已恢复</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 已恢复市电供电</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>%1 的电池电量已到危急水平：%2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>%1 的电池电量已到危急水平</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> （大约剩余 %n 分钟）</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 电池电量低警告</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ 需要更换电池</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 报告需要更换电池</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 UPS 过载</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 已过载，请立即减少用电</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 强制关机</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 已命令 UPS 上的所有计算机关机（FSD）</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 服务器已断开</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>与 NUT 服务器“%1”的连接已断开</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ 服务器已重新连接</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>已恢复与 NUT 服务器“%1”的连接</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS 已断开</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>本计算机的 UPS“%1”已拔出，或 UPower 不再读取它</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS 已重新连接</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>本计算机的 UPS“%1”已插入并重新读取</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>刷新间隔（秒）</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>刷新间隔：</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>检查 UPS 状态的频率（最短 5 秒）</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>状态变化通知</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>规则触发时播放声音</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>UPS 状态变化或规则触发时接收通知</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>为此 UPS 设置 NUT</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS：</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>在 NUT 中的名称：</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>允许网络上的其他计算机读取此 UPS</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>允许 Orvik 更改 UPS 的设置并运行其命令</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>电源恢复时重新启动（关机后 UPS 会关闭其输出）</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ 由本计算机上的 NUT 提供。Orvik 以 orvik 用户身份在 localhost 上监控 %1。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1（本计算机上的 NUT）</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT 已提供该 UPS，但其密码无法保存到密钥环： </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT 将在本计算机上提供此 UPS：它的命令和设置、它供电的其他计算机，以及停电结束时的安全断电。NUT 的文件会先备份，出错时恢复。系统会询问一次管理员密码。</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>在电池供电关机的最后，NUT 会让 UPS 关闭输出；电源恢复时 UPS 重新打开输出，如果固件中的“Restore on AC power loss”设为“Power On”，计算机就会启动。</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>本计算机上：%1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>这台%1将在 %2 后关机（规则“%3”）。</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>系统密钥环（Secret Service）</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>Secret Service 密钥环正在运行且已解锁</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>密钥环</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>在任务栏中显示</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>找不到脚本：%1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>无法运行脚本：%1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>脚本失败，退出代码 %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik：错误</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>系统电源控制</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik 可以关闭本计算机</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>试一试：在任何东西关闭前先询问您。</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>像桌面菜单那样，请求系统关机或睡眠。详情：通过 %1。</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>测试关机</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>此 UPS 为这台%1供电</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>它供电的电源数量：</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>UPS 为这台%1的多少个电源供电。一台%1有两个电源、分别接在两台 UPS 上：每台 UPS 填 1。</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>此 UPS 供电的电源</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>以 NAME 登录</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>密码，取自 FILE 的第一行或标准输入</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>每次轮询后再次打印状态，直到被中断</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>以受供电计算机的身份 LOGIN 到 UPS；打印 NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS：required、when-offered（默认，与 Orvik 相同）或 off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>同时信任 FILE（PEM）中的证书颁发机构</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>只信任具有此 SHA-256 指纹的证书</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>列出 UPS 的即时命令和可写设置</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>运行一个即时命令并打印其结果</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>设置一个可写变量并打印结果</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>不查询服务器，而是列出本计算机 UPower 中的 UPS 设备，
或将其中一台（按序列号或原生路径）作为 JSON 状态打印；
配合 --watch 时每次变化都再次打印</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>打印此帮助</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>打印版本</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>询问 NUT 服务器 Orvik 会看到什么：不指定 UPS 时列出其 UPS 表，指定时
以一行 JSON 打印该 UPS 的状态。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>退出状态：0 成功，1 错误或被拒绝，2 用法错误。参见 orvik-probe(1)。</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>推送通知</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>启用推送通知</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>群组 ID 或设备 ID</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>输入群组 ID 或设备 ID，API 会自动处理两者</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>可选字段</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>图标 URL（可选）</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>群组类型（可选）</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>停电时通知</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>电源恢复时通知</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>电池电量低时通知</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>服务器断开时通知</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>服务器重新连接时通知</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>强制关机时通知</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>发送测试通知</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>关于 Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex 是一个简单的推送通知服务。</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>从 App Store 下载</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>API 文档</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Orvik 测试通知</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ 测试通知已发送！</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ 失败： </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>图标 URL：通知使用的自定义图标
群组类型：用于整理通知的线程/群组标识</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>您的推送通知工作正常！UPS 状态变化时您将收到警报。</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>正在发送测试通知</translation>
    </message>
    <message>
        <source>token</source>
        <translation>令牌</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ 高级功能：脚本以您的用户权限运行&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;为紧急关机设置免密码 sudo：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. 打开终端并运行：</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. 在末尾添加这一行（替换 &apos;yourusername&apos;）：</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. 保存并退出（Ctrl+O、Enter、Ctrl+X）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;紧急强制关机的示例脚本：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>编辑规则</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>选择脚本</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>脚本 (*.sh *.bash);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>规则信息</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>例如：紧急关机</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>规则名称</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>选择服务器</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>条件类型</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>续航</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>保持时间</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>条件必须在保持时间内持续成立，规则才会触发</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>请选择一个脚本</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>脚本路径</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ 触发时将关闭您的%1</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>显示通知</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>留空则使用默认消息</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>自定义消息</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>规则预览</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>要运行需要管理员权限的命令，请在脚本中使用 sudo。可以在 /etc/sudoers 中为特定命令配置免密码 sudo。</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ 警告：强制关机可能导致数据丢失或文件损坏。仅在停电的紧急情况下使用。依赖脚本之前请先测试！</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>请选择服务器</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>请输入一个有限的小数（如 20 或 12.5）</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>请输入整数秒数</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>延迟不能为负数</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>请选择一个脚本</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>保持时间不能为负数</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>UPS 未报告负载</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>UPS 未报告电池电量</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>UPS 未报告电池续航</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> （规则已停用）</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>将会触发</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>不会触发</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>当 %3 上 %1 持续 %2 秒时，%4，并发送通知</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>当 %3 上 %1 持续 %2 秒时，%4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>当 %1 持续 %2 秒时，%3，并发送通知</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>当 %1 持续 %2 秒时，%3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>没有来自 %1 的数据，服务器可能已断开</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>UPS 状态：%1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>当前负载：%1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>当前电量：%1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>当前续航：%1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>电量</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>续航</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>UPS 未报告：%1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>电量：%1，续航：%2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>关机规则</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>添加规则…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>没有服务器</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>请先添加服务器，再创建规则</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>没有规则</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>添加关机规则，根据 UPS 状态自动执行操作</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>未分配的规则</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>保持 %1 秒</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>上次： </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>用当前 UPS 数据测试规则</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>停用此规则</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>启用此规则</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>编辑规则</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>删除此规则</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>添加服务器</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑服务器</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>启用监控</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>连接测试</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>仅系统 CA</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA 文件</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>CA 证书</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>PEM 证书 (*.pem *.crt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>受信任</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>不加密连接</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>信任新证书</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>信任此证书</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>服务器信息</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>例如：办公室 UPS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>UPS 设备</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>当前 UPS 设备</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>UPS 名称为只读。点击“测试连接”可更改。</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>选择 UPS 设备</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>[方括号] 中的名称是 NUT 使用的设备标识符</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>登录（必需）</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>登录（可选）</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>仅当您的 NUT 服务器要求登录时才需要。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>：请在上方选择一个。</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>密钥环错误</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik 登录到 UPS，以便其服务器在切断电源前等待这台%1，并在 UPS 危急时将其关机。这需要服务器的用户和密码。</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>提供时：只要服务器支持就使用 TLS，并进行验证。必需：从不在没有 TLS 的情况下连接。关闭：明文，与 NUT 一贯的方式相同。</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>需要检测 UPS 设备
点击上方的“测试连接”以查找服务器上可用的 UPS 设备</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>您必须测试连接，才能自动检测并选择您的 UPS 设备。为避免输入错误，已禁止手动输入。</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>要更换 UPS 设备，请点击“测试连接”查找可用设备</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>选择要监控的 UPS 设备。[方括号] 中的名称是实际的设备标识符。</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>为这台%1供电的 UPS 需要其 NUT 服务器的一个可作为监控方登录的用户（服务器 upsd.users 中的“upsmon”）。</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>仅 SHA-256 为 %1 的证书</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>凭据安全地保存在%1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>正在测试连接</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>忘记受信任的证书</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>例如：192.168.1.100 或 ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>这台%1（UPower）</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>未加密</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>可用加密：编辑以启用</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>已过时</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新时间： </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>找到 1 台 UPS</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>已连接，但未找到 UPS 设备</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>连接失败： </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>端口号无效</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 已加密：%1，证书%2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>按指纹信任</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>由 CA 验证</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>未加密：服务器不提供 TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>主题：%1
颁发者：%2
有效期：%3 至 %4
SHA-256：%5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>无法将凭据保存到%1。请检查%2。

错误： </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>NUT 驱动程序已从 UPower 接管此 UPS：这台%1的 NUT 服务器以“%2”提供它。</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
未登录：Orvik 可以监控该 UPS，但其服务器在切断电源前不会等待这台%1。</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
服务器拒绝了“%1”的登录（应答：%2）：用户名或密码错误，或该用户不能作为监控方登录（服务器 upsd.users 中的“upsmon”）。</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> 在获准之前，服务器在切断电源前不会等待这台%1。</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
已以“%1”登录：服务器将这台%2计入该 UPS 供电的设备。该用户能否更改设置或运行命令，会在首次尝试时显示。</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>找到 %n 台 UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>添加全部 %n 台 UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>添加 %n 台 UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 台 UPS</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>，全部已停用</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>已启用 %1/%2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>%1 上的新 UPS：%2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>%1 上的新 UPS：%2（%3）</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n 台 UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>为此 UPS 设置 NUT…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>重启 NUT 驱动程序…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>移除此 NUT 设置…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>将 NUT 的文件恢复到 Orvik 设置 NUT 之前的状态，并停止它启动的内容</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>移除 NUT 设置</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>从本计算机移除 Orvik 的 NUT 设置？</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>同时停止监控“%1”（其规则和历史记录将被删除）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>移除设置</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Orvik 的 NUT 设置已移除。</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Orvik 的 NUT 设置未被移除。</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>重启 NUT 驱动程序</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT 已重新提供 %1。</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>%1 的 NUT 驱动程序没有恢复。</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>用本计算机上的 NUT 提供此 UPS：它的命令和设置、它供电的其他计算机；其规则和历史记录保留</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>将 UPS 重新交给 NUT 驱动程序，并重启驱动程序和 upsd（用于解决数据过时以及驱动程序无法打开 UPS 的问题）</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>NUT 的文件将恢复到 Orvik 上次设置之前的状态，该设置启动的 NUT 服务将被停止。系统会询问管理员密码。</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>NUT 服务器</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>添加服务器…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>为此 UPS 设置 NUT…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>添加本计算机的 UPS…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>没有服务器</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部停用</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>开始监控 %1 的每台 UPS</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>停止监控 %1 的每台 UPS</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>删除 %1 每台 UPS 的记录</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>移除所有 UPS</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>移除 %1 的所有 UPS？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>为这台%1供电</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ 服务器在切断电源前不会等待这台%1。</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>详情： </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>切换到 NUT 服务器</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>停用此服务器的监控</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>启用此服务器的监控</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>编辑服务器配置</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>删除此服务器</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>UPS 控制：命令和设置</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>添加 NUT 服务器，或连接到这台%1的 UPS，开始监控您的 UPS</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>%2 的 %1 条记录将被删除，连同其关机规则和历史记录。服务器本身不受影响。</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>从现在起通过 NUT 服务器监控此 UPS；其规则和历史记录保留</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik：%1 未再次运行</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik： </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik：已安排关机</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>您的%1将在 %2 秒后关机。点击可取消。</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik：已取消关机</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>规则“%1”安排的关机已取消。这台%2保持开机。</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik 现在正在关闭这台%1，赶在 UPS 耗尽之前。</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 关机测试</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>这将通过 %1 测试关机功能。

✅ 已准备好自动关机

要立即执行真正的关机吗？</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>它已于 %1 运行。当条件解除（例如电源恢复）时，或运行后 %2 分钟，它才会再次运行。</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>取消关机</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>关机规则</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>当 UPS 处于危急状态或其服务器下令时关机</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>必须保持安全的电源：</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>配置关机规则</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>对于为这台%1供电的 UPS：电池供电且电量低，或其服务器下令的强制关机（FSD）。关闭：只通知您。</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>一台%1有两个电源、接在两台 UPS 上时，任一台都能供电：此处为 1 时，只有一台 UPS 危急只会提示，两台都危急才会关机。每台 UPS 在其服务器设置中说明它供电的电源数量。</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>根据电池电量、续航或 UPS 状态配置%1的自动关机</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>创建规则，在电池电量达到危急水平时自动关机、睡眠或运行脚本。</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>必须保持安全的电源</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>立即关机</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>电量</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>续航</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>电池信息</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>上次自检</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>过载</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>更换电池</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>降压</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>升压</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>正在校准</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>正在测试</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 已加密（%1）</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>未加密</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>电池使用时间未知：请在服务器设置中输入安装日期</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>电池已使用 %1（%2）；请在 %3 前更换</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>即将需要更换</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>请更换电池</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新时间： </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>已过时</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>自检，%1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>电量，24 小时</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>负载，24 小时</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史记录…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>UPS 报告 %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>我已更换电池</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>控制…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>管理服务器…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>添加服务器…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>未设置 UPS</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>添加您 UPS 的 NUT 服务器，即可在此查看其状态</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>没有正在进行的监控</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>尚无已启用的服务器应答</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>停止监控</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>开始监控</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>这台%1（UPower）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>online</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>输出关闭</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>电池电量高</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>需要更换电池</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>过载</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>正在降低过高的输入电压</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>正在提升过低的输入电压</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>正在校准</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>正在自检</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>正在等待数据</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>电池： </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>负载： </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>输入： </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>输出： </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度： </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>电池温度： </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>未设置 UPS</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>未连接 UPS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新时间： </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>未配置服务器</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> （离线）</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> （已连接）</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>续航： </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>型号： </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>类型： </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>制造商： </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ 需要更换电池</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS 过载</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>控制…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ %1图标</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>设为%1图标</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ 市电 - UPS 正在使用市电运行</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ 电池供电 - UPS 正在使用电池运行</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ 电池电量低 - 电池电量已到危急水平</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>已断开 - 未连接 UPS</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>图标使用系统面板的颜色（适应浅色/深色模式）</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>%1图标说明</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower 未运行</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower 没有应答：%1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>对于连接到本计算机的 UPS（UPower）：当 UPower 在电池供电时发出电池电量低警告，Orvik 会关闭计算机（上方开关打开时）。无法读取 UPower 自身的设置（%1）；Orvik 从不更改它们。</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>对于连接到本计算机的 UPS（UPower）：当 UPower 在电池供电时发出电池电量低警告（%1 时），Orvik 会先关闭计算机（上方开关打开时）。UPower 自身的操作 %2 要到 %3 才会执行（%4；Orvik 从不更改它）。</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>电池测试</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>NUT 名称： </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>添加凭据…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>无法读取控制项： </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>另有 %1 个%2未显示：只显示前 %3 个。</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> 超出前 %1 KB 的描述已省略。</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>已停用：此服务器未设置用户名和密码。</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>UPS 不提供命令。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>UPS 没有可更改的设置。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>第 %1–%2 个，共 %3 个%4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>运行…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>未发送：%1 接受 %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>切断电源？</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>在 %3 的 UPS %2 上运行 %1？</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>所有插在 UPS %1 上的设备都会断电，如果本计算机也是其中之一，它也会断电。</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>切断电源</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>失败： </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>；UPS 报告： </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>已停用： </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>命令和设置需要在 upsd.users 中拥有权限的用户的用户名和密码；此服务器没有设置。</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 个命令和 %2 个设置。服务器的“OK”只表示它转发了请求；下面每个结果都是 UPS 驱动程序报告的。</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>运行 %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>应用 %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>通过 NUT 服务器监控 UPS，在系统托盘中显示，并在停电时执行您的关机规则。</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>不使用托盘或窗口进行监控（不需要显示器）。</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>打印诊断报告（设置、服务器、每台已启用服务器的连接测试；不含密码）后退出。</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>与 --report 一起使用：在报告中保留本计算机的名称和服务器的用户名。</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>打印 SERVER（其名称或 ID）的历史记录内容：每分钟和每小时的读数及停电，或使用 --events 打印其事件日志；然后退出。</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>与 --history 一起使用：回溯多久，例如 90m、24h（默认）、7d 或 1y。</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>与 --history 一起使用：输出 CSV 而不是表格。</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>与 --history 一起使用：输出事件日志而不是读数。</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>与 --history 一起使用：电池的使用时间和更换日期、最近的自检以及过去一年的续航趋势。</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>通过每个已启用的警报通道发送测试警报，显示每台服务器的应答后退出（有失败时返回 1）。</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>用法： </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>意外的参数： </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 专有选项。</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>或一次添加此服务器的多台 UPS：</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>添加所有 UPS</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>每台勾选的 UPS 都会成为一条记录，使用此服务器的地址、加密和登录（所有记录共用一个密钥环项）。只有上方选择的 UPS 为这台%1供电。</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>要添加的 UPS</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>隐藏%1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>显示%1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>关机规则</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik 状态</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik 历史记录</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik 设置</translation>
    </message>
</context>
</TS>
