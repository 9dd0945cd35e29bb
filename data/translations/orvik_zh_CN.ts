<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discharging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
