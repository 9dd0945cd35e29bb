<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Klient Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Vytvořeno s</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>vývojáři Orviku</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>tvůrci</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Sledujte stav svého UPS, nastavte pravidla vypnutí a dostávejte oznámení o událostech napájení.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Sestavení %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Uložit zprávu</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Obnovit všechna nastavení</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Zapomenout všechna data Orviku…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Odeslání ladicího záznamu</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Diagnostická zpráva</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Vynechat název tohoto počítače a uživatelská jména serverů</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Vaše e-mailová adresa</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Jaký problém nastal?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Popište prosím problém, který řešíte</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Odeslat ladicí záznam</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Uložit zprávu…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Uložit stejnou zprávu do souboru a přiložit ji k hlášení chyby</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Shromažďují se ladicí informace…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Odesílá se na server…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Odeslání selhalo: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Zpráva uložena do </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Zprávu nelze uložit: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Všechna nastavení se vrátí na výchozí hodnoty. Vaše servery a pravidla se nezmění.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Nastavení, servery, pravidla, historie, hesla serverů v klíčence a položka automatického spuštění: vše, než aplikaci ukončíte.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Zpráva, která pomůže najít problém: verze Orviku, jeho nastavení, vaše servery a pravidla (bez hesel), co právě odpovídá každý server a poslední řádky záznamu.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Odesílá se ladicí záznam</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1: chybí</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 musí být adresa http:// nebo https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 nesmí obsahovat uživatelské jméno ani heslo: token zadejte do jeho pole</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Kanál potřebuje název</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Téma musí mít 1 až 64 písmen, číslic, „-“ nebo „_“</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify potřebuje token aplikace</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Adresa webhooku</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Metoda musí být POST, PUT nebo PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Název hlavičky smí obsahovat jen písmena, číslice a „-“</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Uveďte hlavičku, která nese token (například Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Token musí být jeden řádek</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Chybí server SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Port musí být od 1 do 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Odesílatel musí být jedna adresa, např. ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Zadejte alespoň jednoho příjemce</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>„%1“ není e-mailová adresa</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Chybí heslo pro %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Uživatelské jméno musí být jeden řádek</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Výpadek proudu</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Proud obnoven</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Kritická baterie</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Baterie k výměně</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Přetížení</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Vynucené vypnutí</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Probíhá vypínání</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Server odpojen</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Server znovu připojen</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Spustilo se pravidlo</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik spuštěn</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik ukončen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>Historie je vypnutá</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Nastavení nejsou uložena</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Ovládání UPS: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>O Orviku</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Zapomenout všechna data Orviku</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Zapomenout vše, co Orvik na tomto počítači uchovává, a ukončit?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Složka dat Orviku</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 server</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Zapomenout a ukončit</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>klíčenka: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>položka automatického spuštění: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Sleduje váš UPS prostřednictvím serverů NUT a při výpadku proudu tento počítač čistě vypne.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Toto bude smazáno a nelze to obnovit:
• vaše nastavení, servery a pravidla a historie vašich UPS v %1
• hesla vašich serverů v klíčence (%2)
• položka, která spouští Orvik po přihlášení, %3

Samotný Orvik zůstane nainstalován: příště začne od začátku.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n server</numerusform>
            <numerusform>%n servery</numerusform>
            <numerusform>%n serverů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ není datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>„%1“ je zástupná hodnota, ne datum baterie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>„%1“ je v budoucnosti</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>datum, které jste zadali</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 den</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 měsíc</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n měsíc</numerusform>
            <numerusform>%n měsíce</numerusform>
            <numerusform>%n měsíců</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Zatím málo výpadků k posouzení (%1 ze 3 potřebných, každý s odběrem alespoň 5 % nabití)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>před rokem</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>při prvním z těchto výpadků</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Přibližně stejná výdrž jako %1 při stejném zatížení</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Asi o %1 % kratší výdrž než %2 při stejném zatížení</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Asi o %1 % delší výdrž než %2 při stejném zatížení</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Péče o baterii</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Vložena dne</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source> years</source>
        <translation> let</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Vyměnit po</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Čtvrtletně (led., dub., čvc., říj.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>den </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Nezaškrtnuto: datum hlášené UPS (battery.date, jinak battery.mfr.date). „Vyměnil jsem baterii“ na stavové kartě nastaví dnešní datum.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Rychlý test baterie, pokud jej UPS nabízí a uživatel jej smí spustit (instcmds v upsd.users). Při běhu na baterii, pod 90 % nabití nebo do hodiny od výpadku se přeskočí a zkusí se další den. Jeho doba na baterii nespouští žádné pravidlo a neoznamuje se.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Baterie vložena dne</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Vyměnit po (letech)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autotest baterie</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Den v měsíci</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Vyměňte baterii %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Baterii %1 bude brzy třeba vyměnit</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Jeho baterie byla vložena %1 (před %2, podle: %3); vyměňte ji do %4. Poté zvolte „Vyměnil jsem baterii“ na jeho kartě v okně stavu.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Test baterie na %1 selhal</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Baterie možná při výpadku neudrží zatížení.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Kanál %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Můj telefon</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Posílat upozornění tímto kanálem</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Další certifikáty CA</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Jen pro server s vlastní CA (soubor PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certifikáty CA</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Klidové hodiny: žádné další události od</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Odeslat test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Přístupový token (volitelný)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Přístupový token</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>přístupový token</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Token aplikace</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>token aplikace</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Adresa webhooku</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>adresa webhooku</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Tělo JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Zástupné symboly: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Hlavička tokenu</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Hodnota hlavičky</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>hodnota hlavičky</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (obvykle port 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS při připojení (obvykle port 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Šifrování</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Prázdné: bez přihlášení</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (odesílá se vždy)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minimální</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 nízká</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 výchozí</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 vysoká</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 naléhavá</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Vynucené vypnutí, kritická baterie a probíhající vypínání se odesílají vždy, i v klidových hodinách. Upozornění, které nelze doručit, se uchová (posledních 500) a odešle se s časem, jakmile kanál znovu odpoví.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Každý se vkládá jako text JSON, proto patří do uvozovek; {critical} je true nebo false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Klid od</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Klid do</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Odesílá se test</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>password</source>
        <translation>heslo</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 událost</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>klid %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Doručeno: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n událost</numerusform>
            <numerusform>%n události</numerusform>
            <numerusform>%n událostí</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Kanály upozornění</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Přidat kanál</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Upravit…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Odebrat…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Odeslat test</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: kanál upozornění %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Klíčenka nepřijala tajemství kanálu, proto „%1“ nebyl uložen: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Odebrat kanál</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Odebrat kanál „%1“?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Kanál byl odebrán, ale jeho tajemství zůstalo v klíčence: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Události napájení jdou i sem: ntfy, Gotify, libovolný webhook (Home Assistant, Discord, Slack…) a e-mail. Tokeny a hesla se uchovávají v klíčence.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Jeho nastavení a tajemství v klíčence budou smazány, stejně jako upozornění, která ještě nedoručil.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Kanály upozornění</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Odesílá se test</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>nabití baterie %1 %2 %</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Nabití baterie je %1 %</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>výdrž baterie %1 %2 min</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>Výdrž baterie je %1 min</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>UPS běží na baterii</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>UPS běží na baterii</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>UPS hlásí slabou baterii</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>Baterie UPS je kriticky vybitá</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>zatížení UPS %1 %2 %</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>Zatížení UPS je %1 %</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>nabití baterie %1 %2 % A výdrž %1 %3 min</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Baterie na %1 %, zbývá %2 min</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>server UPS nařizuje vynucené vypnutí (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Server UPS nařídil vynucené vypnutí</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Jen upozornit</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Spustit skript</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Vypnout nyní</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Vypnout se zpožděním</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uspat</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>jen upozornit</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>spustit skript</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>vypnout tento %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>vypnout tento %1 po 1 sekundě</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>vypnout tento %1 po %2 s</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>uspat tento %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 zdroj (%1) je stále v bezpečí</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n zdroj (%1) je stále v bezpečí</numerusform>
            <numerusform>%n zdroje (%1) jsou stále v bezpečí</numerusform>
            <numerusform>%n zdrojů (%1) je stále v bezpečí</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (potřeba %2): zatím bez vypnutí.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Automatické vypnutí je vypnuté: uložte svou práci a vypněte tento %1 nyní.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Sledování heartbeat</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Zapnout sledování heartbeat</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL heartbeatu</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Interval heartbeatu (minuty)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Není to adresa http ani https: heartbeat se neodesílá</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Posílat pravidelné požadavky HTTP GET na URL pro sledování stavu (např. status.example.com, služby pro sledování dostupnosti)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Poslední hodina</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dní</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dní</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min. %1, max. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Pro toto období nejsou žádná data</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Proud obnoven</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Slabá baterie</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Vyměnit baterii</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Přetížení</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Vynucené vypnutí</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Spojení obnoveno</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Data zastaralá</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Data aktuální</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Pravidlo spuštěno</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik spuštěn</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik ukončen</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test baterie</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Baterie vyměněna</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Exportovat CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Měření tohoto serveru…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Události zobrazené níže…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Období:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Stínování: oranžově běh na baterii při výpadku; fialově autotest baterie.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Všechny druhy</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Události &amp;pro:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Druh:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Všechny servery</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Vývoj výdrže za poslední rok: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 srovnatelných výpadků a testů)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Vývoj výdrže: historii nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 měření.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik události.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Události pro</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Druh události</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Záznam událostí</translation>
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
        <translation>nepřítomen</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Každý UPS, který UPower čte, je již sledován.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Upravit UPS tohoto počítače</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Přidat UPS tohoto počítače</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Místo toho přidat server NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Toto sestavení nemůže číst UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>UPS (%1)</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, proto nelze číst žádný UPS tohoto počítače. UPower je součástí pracovního prostředí: jakmile poběží, UPS se zde objeví.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower nevidí žádný UPS. Připojte kabel USB od UPS k tomuto počítači. Pokud zde pro něj běží ovladač NUT, zabírá zařízení a UPower je nemůže číst: přidejte místo toho server NUT tohoto počítače (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Zařízení UPS, která UPower čte na vlastních portech (USB) tohoto zařízení (%1). Orvik sleduje vybraný UPS i po odpojení a opětovném připojení.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Když UPower při běhu na baterii varuje před slabou baterií, Orvik vypne tento %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>sériové číslo %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Zařízení UPS</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Přidat server…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Zrušit vypnutí</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servery</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Zobrazit stav…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historie…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Obnovit stav</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Spravovat servery…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Spravovat pravidla…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>O Orviku</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Navštívit web…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Zkontrolovat aktualizace…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Zrušit vypnutí (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 nyní běží na baterii (zbývá %2 %)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 nyní běží na baterii</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Výpadek proudu</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Proud obnoven</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 opět běží ze sítě</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>Baterie %1 je kriticky vybitá: %2 %</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>Baterie %1 je kriticky vybitá</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (zbývá přibližně %n minuta)</numerusform>
            <numerusform> (zbývají přibližně %n minuty)</numerusform>
            <numerusform> (zbývá přibližně %n minut)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Varování: slabá baterie</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Je třeba vyměnit baterii</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 hlásí, že je třeba vyměnit baterii</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Přetížení UPS</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 je přetížen – ihned snižte odběr</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Vynucené vypnutí</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 nařídil všem počítačům na UPS vypnout se (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Server odpojen</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Spojení se serverem NUT „%1“ bylo ztraceno</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Server znovu připojen</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Spojení se serverem NUT „%1“ bylo obnoveno</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS odpojen</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>UPS „%1“ tohoto počítače je odpojen, nebo jej UPower už nečte</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS znovu připojen</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>UPS „%1“ tohoto počítače je připojen a znovu se čte</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Interval obnovení (sekundy)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Interval obnovení:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Jak často kontrolovat stav UPS (nejméně 5 sekund)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Oznámení o změně stavu</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Přehrát zvuk při spuštění pravidla</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Dostávat oznámení, když se změní stav UPS nebo se spustí pravidla</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Nastavit NUT pro tento UPS</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Název v NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Povolit ostatním počítačům v síti číst tento UPS</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Povolit Orviku měnit nastavení UPS a spouštět jeho příkazy</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Znovu spustit po návratu proudu (UPS po vypnutí vypne svůj výstup)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Obsluhováno NUT na tomto počítači. Orvik sleduje %1 na localhost jako uživatel orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT na tomto počítači)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT obsluhuje UPS, ale jeho heslo nebylo možné uložit do klíčenky: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT bude obsluhovat tento UPS na tomto počítači: jeho příkazy a nastavení, další počítače, které napájí, a čisté vypnutí na konci výpadku. Soubory NUT se nejprve zálohují a při chybě vrátí. Jednou budete požádáni o heslo správce.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Na konci vypnutí na baterii NUT řekne UPS, ať vypne výstup; po návratu proudu jej UPS znovu zapne a počítač se spustí, pokud má ve firmwaru „Restore on AC power loss“ nastaveno na „Power On“.</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Na tomto počítači: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Zrušit vypnutí</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Tento %1 se vypne za %2 (pravidlo „%3“).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>počítač</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>systémová klíčenka (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>že klíčenka Secret Service běží a je odemčená</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>klíčenka</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Oznamovací oblast</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Zobrazit na hlavním panelu</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Skript nenalezen: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Skript nelze spustit: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Skript skončil s kódem %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: chyba</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Řízení napájení systému</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik smí vypnout tento počítač</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Vyzkoušet: zeptá se vás, než se cokoli vypne.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Požádá systém o vypnutí nebo uspání, jako to dělá nabídka pracovního prostředí. Podrobnosti: prostřednictvím %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Otestovat vypnutí</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Tento UPS napájí tento %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Zdroje, které napájí:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Kolik zdrojů tohoto zařízení (%1) UPS napájí. %1 se dvěma zdroji na dvou UPS: 1 pro každý UPS.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Zdroje, které tento UPS napájí</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>přihlásit se jako NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>heslo, z prvního řádku FILE nebo ze standardního vstupu</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>vypisovat stav znovu po každém dotazu, dokud není přerušeno</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>provést LOGIN k UPS jako napájený počítač; vypsat NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (výchozí, jako v Orviku) nebo off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>důvěřovat také certifikační autoritě v FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>důvěřovat jen certifikátu s tímto otiskem SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>vypsat okamžité příkazy a měnitelná nastavení UPS</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>spustit okamžitý příkaz a vypsat jeho výsledek</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>nastavit měnitelnou proměnnou a vypsat výsledek</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>místo serveru vypsat zařízení UPS, která vidí UPower na tomto počítači,
nebo jedno z nich (podle sériového čísla či cesty) jako stav JSON;
s --watch znovu při každé změně</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>vypsat tuto nápovědu</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>vypsat verzi</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Zeptá se serveru NUT, co by viděl Orvik: bez UPS jeho tabulku UPS, s UPS stav
tohoto UPS jako jeden řádek JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Návratový kód: 0 úspěch, 1 chyba nebo odmítnutí, 2 chybné použití. Viz orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Push oznámení</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Zapnout push oznámení</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID skupiny nebo ID zařízení</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Zadejte ID skupiny nebo ID zařízení – API zvládne obojí automaticky</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Volitelná pole</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL ikony (volitelné)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Typ skupiny (volitelný)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Oznámení o událostech</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Oznámit výpadek proudu</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Oznámit obnovení proudu</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Oznámit slabou baterii</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Oznámit odpojení serveru</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Oznámit opětovné připojení serveru</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Oznámit vynucené vypnutí</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Odeslat testovací oznámení</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>O službě Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex je jednoduchá služba push oznámení.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Stáhnout z App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Dokumentace API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Testovací oznámení Orviku</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Testovací oznámení odesláno!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Selhalo: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL ikony: vlastní ikona oznámení
Typ skupiny: identifikátor vlákna/skupiny pro řazení oznámení</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Vaše push oznámení fungují! Upozornění dostanete, když se změní stav vašeho UPS.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Odesílá se testovací oznámení</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ Pokročilá funkce: skripty běží s vašimi uživatelskými oprávněními&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nastavení sudo bez hesla pro nouzové vypnutí:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Otevřete terminál a spusťte:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Přidejte na konec tento řádek (nahraďte &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Uložte a ukončete (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ukázkový skript pro tvrdé nouzové vypnutí:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Upravit pravidlo</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Přidat pravidlo</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Vybrat skript</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Skripty (*.sh *.bash);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Informace o pravidle</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>např. Nouzové vypnutí</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Název pravidla</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Vybrat server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Podmínka</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Druh podmínky</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Výdrž</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Doba trvání</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>Podmínka musí platit po celou dobu trvání, než se pravidlo spustí</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Vyberte skript</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Cesta ke skriptu</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Po spuštění vypne váš %1</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Zobrazit oznámení</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Ponechte prázdné pro výchozí zprávu</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Vlastní zpráva</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Náhled pravidla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Ke spouštění příkazů vyžadujících oprávnění správce použijte ve skriptu sudo. sudo bez hesla pro vybrané příkazy lze nastavit v /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Varování: tvrdé vypnutí může způsobit ztrátu dat nebo poškození souborů. Používejte jen v nouzi při výpadku proudu. Než se na skript spolehnete, otestujte jej!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Zadejte název</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Vyberte server</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Zadejte konečné desetinné číslo (např. 20 nebo 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Zadejte celý počet sekund</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Zpoždění nesmí být záporné</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Vyberte skript</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Doba trvání nesmí být záporná</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>UPS nehlásí zatížení</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>UPS nehlásí nabití baterie</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>UPS nehlásí výdrž baterie</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (pravidlo je vypnuté)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>SPUSTILO BY SE</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Nespustilo by se</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Když %1 po dobu %2 s na %3, pak %4, s oznámením</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Když %1 po dobu %2 s na %3, pak %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Když %1 po dobu %2 s, pak %3, s oznámením</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Když %1 po dobu %2 s, pak %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>před %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>před %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>před %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>před %1 d</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Žádná data z %1 – server je možná odpojen</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Stav UPS: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Aktuální zatížení: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Aktuální nabití: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Aktuální výdrž: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>nabití</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>výdrž</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>UPS nehlásí: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Nabití: %1, výdrž: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Pravidla vypnutí</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Přidat pravidlo…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Žádné servery</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Než vytvoříte pravidla, přidejte nejprve server</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Žádná pravidla</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Přidejte pravidlo vypnutí, které automatizuje akce podle stavu UPS</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Nepřiřazená pravidla</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>trvání %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Oznámit</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Naposledy: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Otestovat pravidlo na aktuálních datech UPS</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Vypnout toto pravidlo</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Zapnout toto pravidlo</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Upravit pravidlo</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Smazat toto pravidlo</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Přidat server</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Upravit server</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Zapnout sledování</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test připojení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Šifrování</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Jen systémové CA</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Soubor CA</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certifikát CA</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certifikáty PEM (*.pem *.crt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomenout</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Důvěryhodný</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Připojit bez šifrování</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Důvěřovat novému certifikátu</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Důvěřovat tomuto certifikátu</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informace o serveru</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>např. UPS v kanceláři</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Zařízení UPS</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Aktuální zařízení UPS</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Název UPS je jen pro čtení. Chcete-li jej změnit, klikněte na „Otestovat připojení“.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Vybrat zařízení UPS</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Název v [hranatých závorkách] je identifikátor zařízení, který používá NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Přihlášení (povinné)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Přihlášení (volitelné)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Potřeba jen tehdy, když váš server NUT vyžaduje přihlášení.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Povinné</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Volitelné</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: vyberte jedno výše.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Chyba klíčenky</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik se přihlásí k UPS, aby jeho server počkal na tento %1, než odpojí proud, a vypne jej, když je UPS v kritickém stavu. K tomu potřebuje uživatele a heslo serveru.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Když je nabízeno: TLS, kdykoli jej server má, ověřené. Povinné: nikdy se nepřipojovat bez TLS. Vypnuto: nešifrovaně, jak NUT mluvil vždy.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Je nutné zjistit zařízení UPS
Klikněte výše na „Otestovat připojení“ a najděte dostupná zařízení UPS na serveru</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Pro automatické zjištění a výběr zařízení UPS musíte otestovat připojení. Ruční zadání je vypnuté, aby nedošlo k překlepům.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Chcete-li změnit zařízení UPS, klikněte na „Otestovat připojení“ a najděte dostupná zařízení</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Vyberte zařízení UPS ke sledování. Název v [hranatých závorkách] je skutečný identifikátor zařízení.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>UPS, který napájí tento %1, potřebuje uživatele svého serveru NUT, který se smí přihlásit jako monitor („upsmon“ v upsd.users serveru).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Jen certifikát s SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Přihlašovací údaje jsou bezpečně uloženy v: %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Testuje se připojení</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Zapomenout důvěryhodný certifikát</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Otestovat připojení</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>např. 192.168.1.100 nebo ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>heslo</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Vynucené vypnutí</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Ze sítě</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Slabá baterie</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Tento %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Nešifrováno</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Šifrování je k dispozici: zapnete jej úpravou</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Zastaralé</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualizováno: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Nalezen 1 UPS</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Připojeno, ale nebyla nalezena žádná zařízení UPS</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Připojení selhalo: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Neplatné číslo portu</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Šifrováno: %1, certifikát %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>důvěryhodný podle otisku</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>ověřený certifikační autoritou</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Nešifrováno: server nenabízí TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Subjekt: %1
Vydavatel: %2
Platnost: od %3 do %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Přihlašovací údaje nelze uložit do %1. Zkontrolujte, %2.

Chyba: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Ovladač NUT převzal tento UPS od UPower: server NUT tohoto zařízení (%1) jej obsluhuje jako „%2“.</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Nepřihlášeno: Orvik může UPS sledovat, ale jeho server nepočká na tento %1, než odpojí proud.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Server odmítl přihlášení „%1“ (odpověď: %2): uživatelské jméno nebo heslo je chybné, nebo se uživatel nesmí přihlásit jako monitor („upsmon“ v upsd.users serveru).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Dokud to nebude povoleno, server nepočká na tento %1, než odpojí proud.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Přihlášeno jako „%1“: server počítá tento %2 mezi zařízení napájená z UPS. Zda uživatel smí měnit nastavení nebo spouštět příkazy, se ukáže při prvním pokusu.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Nalezen %n UPS</numerusform>
            <numerusform>Nalezeny %n UPS</numerusform>
            <numerusform>Nalezeno %n UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Přidat všechny %n UPS</numerusform>
            <numerusform>Přidat všechny %n UPS</numerusform>
            <numerusform>Přidat všech %n UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Přidat %n UPS</numerusform>
            <numerusform>Přidat %n UPS</numerusform>
            <numerusform>Přidat %n UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 UPS</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, všechny vypnuté</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>Zapnuto %1 z %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nový UPS na %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nový UPS na %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n UPS</numerusform>
            <numerusform>%n UPS</numerusform>
            <numerusform>%n UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Nastavit NUT pro tento UPS…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Restartovat ovladač NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Odebrat toto nastavení NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Vrátit soubory NUT do stavu před nastavením Orvikem a zastavit, co spustil</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Odebrat nastavení NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Odebrat z tohoto počítače nastavení NUT provedené Orvikem?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Přestat sledovat i „%1“ (jeho pravidla a historie budou smazány)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Odebrat nastavení</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Nastavení NUT provedené Orvikem je odebráno.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Nastavení NUT provedené Orvikem nebylo odebráno.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Restartovat ovladač NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT znovu obsluhuje %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Ovladač NUT pro %1 se nevrátil.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Obsluhovat tento UPS pomocí NUT na tomto počítači: jeho příkazy a nastavení, další napájené počítače; jeho pravidla a historie zůstanou</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Vrátit UPS ovladači NUT a restartovat ovladač i upsd (řešení zastaralých dat a ovladače, který nemůže UPS otevřít)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Soubory NUT se vrátí do stavu před posledním nastavením Orvikem a služby NUT, které spustilo, se zastaví. Budete požádáni o heslo správce.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Servery NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Přidat server…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Nastavit NUT pro tento UPS…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Přidat UPS tohoto počítače…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Žádné servery</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Zapnout vše</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Vypnout vše</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Začít sledovat každý UPS serveru %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Přestat sledovat každý UPS serveru %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Odebrat vše</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Smazat záznamy každého UPS serveru %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Odebrat všechny UPS</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Odebrat všechny UPS serveru %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Napájí tento %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Server nepočká na tento %1, než odpojí proud.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Podrobnosti: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Přejít na server NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Vypnout sledování tohoto serveru</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Zapnout sledování tohoto serveru</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Upravit nastavení serveru</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Smazat tento server</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Ovládání UPS: příkazy a nastavení</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Přidejte server NUT nebo UPS připojený k tomuto zařízení (%1) a začněte sledovat svůj UPS</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Záznamy (%1) serveru %2 budou smazány i s pravidly vypnutí a historií. Samotný server se nezmění.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Od teď sledovat tento UPS přes server NUT; jeho pravidla a historie zůstanou</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Přidat %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 se znovu nespustilo</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: vypnutí naplánováno</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Váš %1 se vypne za %2 s. Kliknutím zrušíte.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: vypnutí zrušeno</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Vypnutí naplánované pravidlem „%1“ bylo zrušeno. Tento %2 zůstává zapnutý.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik nyní vypíná tento %1, dříve než se UPS vybije.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Test vypnutí</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Otestuje se vypnutí prostřednictvím %1.

✅ Připraveno k automatickému vypínání

Chcete nyní provést skutečné vypnutí?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Spustilo se v %1. Znovu se spustí, až jeho podmínka pomine (například po návratu proudu), nebo %2 min po spuštění.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Zrušit vypnutí</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Pravidla vypnutí</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Vypnout, když je UPS v kritickém stavu nebo to nařídí jeho server</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Zdroje, které musí zůstat v bezpečí:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Automatické vypnutí</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Nastavit pravidla vypnutí</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Pro UPS, který napájí tento %1: běh na baterii se slabou baterií nebo vynucené vypnutí (FSD) nařízené jeho serverem. Vypnuto: dostanete jen oznámení.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>%1 se dvěma zdroji na dvou UPS běží na kterémkoli z nich: s 1 zde se jeden kritický UPS jen ohlásí a dva kritické jej vypnou. Každý UPS uvádí v nastavení svého serveru, kolik zdrojů napájí.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Nastavit automatické vypnutí (%1) podle stavu baterie, výdrže nebo stavu UPS</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Vytvořte pravidla pro automatické vypnutí, uspání nebo spuštění skriptů, když baterie dosáhne kritické úrovně.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Zdroje, které musí zůstat v bezpečí</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Vypnout nyní</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Nabití</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Výdrž</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Zatížení</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Činný výkon</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Zdánlivý výkon</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Informace o baterii</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Vložena</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Vyrobena</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Poslední autotest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Vynucené vypnutí</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Přetížení</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Slabá baterie</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Ze sítě</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Vyměnit baterii</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjí se</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Obtok</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Snižování</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Zvyšování</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Šifrováno (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Nešifrováno</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Stáří baterie není známo: zadejte den jejího vložení v nastavení serveru</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Baterie je stará %1 (%2); vyměnit do %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Brzy vyměnit</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Vyměňte baterii</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualizováno: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Zastaralé</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Autotest, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Nabití, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Zatížení, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historie…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>UPS hlásí %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Vyměnil jsem baterii</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Ovládání…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Spravovat servery…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Přidat server…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Není nastaven žádný UPS</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Přidejte server NUT svého UPS a uvidíte zde jeho stav</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Žádné aktivní sledování</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Žádný zapnutý server zatím neodpověděl</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Zastavit sledování</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Spustit sledování</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Tento %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>vynucené vypnutí</translation>
    </message>
    <message>
        <source>online</source>
        <translation>ze sítě</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>na baterii</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>v obtoku</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>výstup vypnut</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>nabíjí se</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>vybíjí se</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>slabá baterie</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>vysoké nabití</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>vyměnit baterii</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>přetížen</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>snižuje vysoké vstupní napětí</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>zvyšuje nízké vstupní napětí</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>kalibrace</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>probíhá autotest</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>čeká na data</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Baterie: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stav: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Zatížení: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Vstup: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Výstup: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Teplota: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Tepl. baterie: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Není nastaven žádný UPS</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Není připojen žádný UPS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualizováno: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nejsou nastaveny žádné servery</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (připojeno)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Výdrž: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Výrobce: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Je třeba vyměnit baterii</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS je přetížen</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Ovládání…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Ikona: %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Nastavit jako ikonu: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zbývá %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Ze sítě – UPS běží ze sítě</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Na baterii – UPS běží na baterii</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Slabá baterie – baterie je kriticky vybitá</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Odpojeno – není připojen žádný UPS</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Ikony používají barvu systémového panelu (přizpůsobí se světlému i tmavému režimu)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legenda ikon: %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower neběží</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower neodpověděl: %1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>Pro UPS připojený k tomuto počítači (UPower): Orvik počítač vypne (když je přepínač výše zapnutý), jakmile UPower při běhu na baterii varuje před slabou baterií. Vlastní nastavení UPower (%1) nelze přečíst; Orvik je nikdy nemění.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zbývá %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Pro UPS připojený k tomuto počítači (UPower): Orvik počítač vypne jako první (když je přepínač výše zapnutý), jakmile UPower při běhu na baterii varuje před slabou baterií (při %1). Vlastní akce UPower, %2, by přišla až při %3 (%4; Orvik ji nikdy nemění).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Bzučák</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test baterie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Zatížení</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Název v NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Přidat přihlašovací údaje…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Ovládací prvky nelze přečíst: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Dalších %1 (%2) se nezobrazuje: jen prvních %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Popisy za prvními %1 KB jsou vynechány.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Vypnuto: pro tento server nejsou nastaveny uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Příkazy</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>UPS nenabízí žádné příkazy.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>UPS nemá žádná nastavení, která lze změnit.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 z %3 (%4)</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Spustit…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Neodesláno: %1 přijímá %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Odpojit proud?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Spustit %1 na UPS %2 serveru %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Vše, co je připojeno k UPS %1, přijde o proud, i tento počítač, pokud mezi ně patří.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Odpojit proud</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílání…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Selhalo: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; UPS hlásí: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Vypnuto: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Příkazy a nastavení vyžadují uživatelské jméno a heslo uživatele s oprávněními v upsd.users; tento server žádné nemá.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>Příkazů: %1, nastavení: %2. „OK“ od serveru znamená jen, že požadavek předal; každý výsledek níže je to, co ohlásil ovladač UPS.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Spustit %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Použít %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>příkazů</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>nastavení</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Sleduje UPS prostřednictvím serverů NUT, zobrazuje je v oznamovací oblasti a při výpadku proudu spouští vaše pravidla vypnutí.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Sledovat bez oznamovací oblasti a oken (není potřeba obrazovka).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Vypsat diagnostickou zprávu (nastavení, servery, test připojení každého zapnutého serveru; bez hesel) a skončit.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>S --report: ponechat v ní název tohoto počítače a uživatelská jména serverů.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Vypsat, co obsahuje historie SERVER (název nebo ID): minutová a hodinová měření a výpadky, nebo s --events záznam událostí; pak skončit.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>S --history: jak daleko zpět, např. 90m, 24h (výchozí), 7d nebo 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>S --history: CSV místo tabulky.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>S --history: záznam událostí místo měření.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>S --history: stáří baterie a datum výměny, její poslední autotesty a vývoj výdrže za poslední rok.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Odeslat testovací upozornění každým zapnutým kanálem, vypsat, co odpověděl každý server, a skončit (1, pokud některý selhal).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Použití: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Neočekávaný argument: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[možnosti]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí nápovědu včetně voleb specifických pro Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Nebo přidejte najednou několik UPS tohoto serveru:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Přidat všechny UPS</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Každý zaškrtnutý UPS se stane záznamem s adresou, šifrováním a přihlášením tohoto serveru (jedna položka klíčenky pro všechny). Tento %1 napájí jen UPS vybraný výše.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>UPS k přidání</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Skrýt: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Zobrazit: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Servery</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Pravidla vypnutí</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – stav</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – historie</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – nastavení</translation>
    </message>
</context>
</TS>
