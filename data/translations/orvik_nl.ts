<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Network UPS Tools-client</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Gemaakt met</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>door de ontwikkelaars van Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>door de makers van</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Houd de toestand van uw UPS in de gaten, stel regels voor afsluiten in en krijg meldingen bij stroomgebeurtenissen.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Alle instellingen herstellen</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Alle gegevens van Orvik vergeten…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Foutopsporingslog versturen</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Diagnoserapport</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>De naam van deze computer en de gebruikersnamen van de servers weglaten</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Uw e-mailadres</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Welk probleem ondervindt u?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Beschrijf het probleem dat u hebt</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Foutopsporingslog versturen</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Rapport opslaan…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Hetzelfde rapport in een bestand opslaan, om bij een foutmelding te voegen</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Foutopsporingsgegevens verzamelen…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Versturen naar de server…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Versturen mislukt: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Rapport opgeslagen in </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Het rapport kon niet worden opgeslagen: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Alle instellingen worden teruggezet naar hun standaardwaarden. Uw servers en regels blijven ongewijzigd.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Instellingen, servers, regels, geschiedenis, de wachtwoorden van de servers in de sleutelbos en het opstartitem: alles, voordat u afsluit.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Een rapport dat helpt een probleem te vinden: de versie van Orvik, zijn instellingen, uw servers en regels (zonder wachtwoorden), wat elke server nu antwoordt en de laatste logregels.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Foutopsporingslog wordt verstuurd</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 moet een http://- of https://-adres zijn</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 mag geen gebruikersnaam of wachtwoord bevatten: zet het token in zijn eigen veld</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Het kanaal heeft een naam nodig</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Het serveradres</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Het onderwerp moet 1 tot 64 letters, cijfers, ‘-’ of ‘_’ bevatten</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify heeft het token van de applicatie nodig</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Het adres van de webhook</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>De methode moet POST, PUT of PATCH zijn</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>De naam van de header mag alleen letters, cijfers en ‘-’ bevatten</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Geef de header op die het token draagt (bijvoorbeeld Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Het token moet uit één regel bestaan</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>De SMTP-server ontbreekt</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>De poort moet tussen 1 en 65535 liggen</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>De afzender moet één adres zijn, zoals ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Geef minstens één ontvanger op</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>‘%1’ is geen e-mailadres</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Het wachtwoord voor %1 ontbreekt</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>De gebruikersnaam moet uit één regel bestaan</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Stroomuitval</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Stroom hersteld</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Kritieke accu</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Accu moet worden vervangen</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Overbelasting</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Afsluiten bezig</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Server losgekoppeld</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Server weer verbonden</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Een regel is uitgevoerd</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik gestart</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik gestopt</translation>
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
        <translation>Geschiedenis staat uit</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Instellingen zijn niet opgeslagen</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>UPS-bediening: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Over Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Alle gegevens van Orvik vergeten</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Alles vergeten wat Orvik op deze computer bewaart, en afsluiten?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Gegevensmap van Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 server</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Vergeten en afsluiten</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>sleutelbos: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>opstartitem: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Bewaakt uw UPS via NUT-servers en sluit deze computer netjes af als de stroom uitvalt.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Dit wordt verwijderd en kan niet worden teruggehaald:
• uw instellingen, servers en regels, en de geschiedenis van uw UPS’en, in %1
• de wachtwoorden van uw servers in de sleutelbos (%2)
• het item dat Orvik start bij het aanmelden, %3

Orvik zelf blijft geïnstalleerd: de volgende keer begint het opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n server</numerusform>
            <numerusform>%n servers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>‘%1’ is geen datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>‘%1’ is een plaatshouder, niet de datum van de accu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>‘%1’ ligt in de toekomst</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>de datum die u invoerde</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Nog niet genoeg stroomuitvallen om iets te zeggen (%1 van de 3 nodig, die elk minstens 5 % van de lading gebruiken)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>een jaar geleden</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>bij de eerste van deze stroomuitvallen</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Ongeveer dezelfde accuduur als %1 bij dezelfde belasting</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Ongeveer %1 % minder accuduur dan %2 bij dezelfde belasting</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Ongeveer %1 % meer accuduur dan %2 bij dezelfde belasting</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Accuverzorging</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Geplaatst op</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source> years</source>
        <translation> jaar</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Vervangen na</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Per kwartaal (jan., apr., jul., okt.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>dag </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Zelftest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Niet aangevinkt: de datum die de UPS meldt (battery.date, anders battery.mfr.date). ‘Ik heb de accu vervangen’ op de statuskaart zet de datum van vandaag.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Een korte accutest, als de UPS er een biedt en de gebruiker die mag uitvoeren (instcmds in upsd.users). Overgeslagen en de volgende dag opnieuw geprobeerd bij werking op accu, onder 90 % lading of binnen een uur na een stroomuitval. De tijd op accu tijdens de test start geen regel en wordt niet gemeld.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Accu geplaatst op</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Vervangen na (jaren)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Zelftest van de accu</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Vervang de accu van %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 De accu van %1 moet binnenkort worden vervangen</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>De accu is geplaatst op %1 (%2 geleden, volgens %3); vervang hem vóór %4. Kies daarna ‘Ik heb de accu vervangen’ op de kaart in het statusvenster.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Accutest mislukt op %1</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. De accu kan de belasting tijdens een stroomuitval misschien niet dragen.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>%1-kanaal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Mijn telefoon</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Meldingen via dit kanaal versturen</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Extra CA-certificaten</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Alleen voor een server met een eigen CA (een PEM-bestand)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA-certificaten</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Stille uren: geen andere gebeurtenis van</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Test versturen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Toegangstoken (optioneel)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Toegangstoken</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>toegangstoken</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Applicatietoken</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>applicatietoken</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Webhookadres</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>webhookadres</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>JSON-inhoud</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Plaatshouders: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Tokenheader</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerwaarde</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>headerwaarde</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (meestal poort 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS bij verbinden (meestal poort 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Leeg: niet aanmelden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (altijd verstuurd)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minimaal</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 laag</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 standaard</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 hoog</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 dringend</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Een geforceerde afsluiting, een kritieke accu en een lopende afsluiting gaan altijd, ook in de stille uren. Een melding die niet kan worden afgeleverd, wordt bewaard (de laatste 500) en met haar tijd verstuurd zodra het kanaal weer antwoordt.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Elk wordt als JSON-tekst ingevuld en hoort dus tussen aanhalingstekens; {critical} is true of false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Stil vanaf</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Stil tot</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Test wordt verstuurd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 gebeurtenis</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>stil %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Afgeleverd: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n gebeurtenis</numerusform>
            <numerusform>%n gebeurtenissen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Meldingskanalen</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanaal toevoegen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Test versturen</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: meldingskanaal %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ De sleutelbos nam het geheim van het kanaal niet aan, dus ‘%1’ is niet opgeslagen: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Kanaal verwijderen</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Het kanaal ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Het kanaal is verwijderd, maar zijn geheim blijft in de sleutelbos: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Stroomgebeurtenissen gaan ook naar deze: ntfy, Gotify, elke webhook (Home Assistant, Discord, Slack…) en e-mail. Tokens en wachtwoorden worden in de sleutelbos bewaard.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Zijn instellingen en zijn geheim in de sleutelbos worden verwijderd, net als de meldingen die het nog niet heeft afgeleverd.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Meldingskanalen</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Test wordt verstuurd</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>accuniveau %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Het accuniveau is %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>accuduur %1 %2 minuten</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>De accuduur is %1 minuten</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>UPS werkt op accu</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>De UPS werkt op de accu</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>UPS meldt een lage accu</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>De accu van de UPS is kritiek laag</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>UPS-belasting %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>De UPS-belasting is %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>accuniveau %1 %2% EN accuduur %1 %3 minuten</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Accu op %1% met nog %2 minuten</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>UPS-server geeft opdracht tot geforceerde afsluiting (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>De UPS-server gaf opdracht tot een geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Alleen melden</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Script uitvoeren</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Nu afsluiten</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Afsluiten na vertraging</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>alleen melden</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>het script uitvoeren</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>deze %1 afsluiten</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>deze %1 na 1 seconde afsluiten</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>deze %1 na %2 seconden afsluiten</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>deze %1 in de slaapstand zetten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 van de voedingen van deze %1 is nog veilig</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n van de voedingen van deze %1 is nog veilig</numerusform>
            <numerusform>%n van de voedingen van deze %1 zijn nog veilig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (%2 nodig): voorlopig geen afsluiting.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Automatisch afsluiten staat uit: sla uw werk op en sluit deze %1 nu af.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Heartbeat-bewaking</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Heartbeat-bewaking inschakelen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>Heartbeat-URL</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Heartbeat-interval (minuten)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Geen http- of https-adres: er wordt geen heartbeat verstuurd</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Periodiek HTTP GET-verzoeken naar een URL sturen voor bewaking (bijv. status.example.com, diensten voor uptimebewaking)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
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
        <translation>Afgelopen uur</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dagen</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Een jaar</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min %1, max %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Geen gegevens voor deze periode</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Stroom hersteld</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Lage accu</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Accu vervangen</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Overbelasting</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Verbinding hersteld</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Gegevens verouderd</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Gegevens actueel</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Regel afgegaan</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik gestart</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik gestopt</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Accutest</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Accu is vervangen</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Metingen van deze server…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Hieronder getoonde gebeurtenissen…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Gearceerd: oranje, op accu tijdens een stroomuitval; paars, een zelftest van de accu.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle soorten</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Gebeurtenissen &amp;van:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>S&amp;oort:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Alle servers</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Trend van de accuduur, afgelopen jaar: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 vergelijkbare stroomuitvallen en tests)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Trend van de accuduur: de geschiedenis kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 metingen.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik gebeurtenissen.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Gebeurtenissen van</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Soort gebeurtenis</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Gebeurtenislog</translation>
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
        <translation>niet aanwezig</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Elke UPS die UPower leest, wordt al bewaakt.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>UPS van deze computer bewerken</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>UPS van deze computer toevoegen</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>In plaats daarvan een NUT-server toevoegen…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Deze build kan UPower niet lezen</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>UPS van deze %1</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, dus geen enkele UPS van deze computer kan worden gelezen. UPower hoort bij het bureaublad: zodra het draait, verschijnt de UPS hier.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower vindt geen UPS. Sluit de USB-kabel van de UPS aan op deze computer. Als hier een NUT-driver voor de UPS draait, houdt die het apparaat bezet en kan UPower het niet lezen: voeg dan de NUT-server van deze computer (localhost) toe.</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>De UPS-apparaten die UPower leest op de eigen poorten (USB) van deze %1. Orvik volgt de gekozen UPS, ook na loskoppelen en opnieuw aansluiten.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Als UPower waarschuwt voor een lage accu terwijl de UPS op de accu werkt, sluit Orvik deze %1 af</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>UPS-apparaten</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Server toevoegen…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Afsluiten annuleren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Status tonen…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Geschiedenis…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status vernieuwen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Servers beheren…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Regels beheren…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Over Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Website bezoeken…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Afsluiten annuleren (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 werkt nu op de accu (nog %2%)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 werkt nu op de accu</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Stroomuitval</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Stroom hersteld</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 werkt weer op netstroom</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>De accu van %1 is kritiek laag: %2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>De accu van %1 is kritiek laag</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (nog ongeveer %n minuut)</numerusform>
            <numerusform> (nog ongeveer %n minuten)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Waarschuwing: lage accu</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Accu moet worden vervangen</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 meldt dat de accu moet worden vervangen</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 UPS overbelast</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 is overbelast – verminder direct het verbruik</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Geforceerde afsluiting</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 gaf alle computers aan de UPS opdracht af te sluiten (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Server losgekoppeld</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Verbinding met NUT-server ‘%1’ verbroken</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Server weer verbonden</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Verbinding met NUT-server ‘%1’ hersteld</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS losgekoppeld</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>De UPS ‘%1’ van deze computer is losgekoppeld, of UPower leest hem niet meer</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS weer verbonden</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>De UPS ‘%1’ van deze computer is aangesloten en wordt weer gelezen</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Vernieuwingsinterval (seconden)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Vernieuwingsinterval:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Hoe vaak de UPS-status wordt gecontroleerd (minimaal 5 seconden)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Meldingen bij statuswijziging</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Geluid afspelen als een regel afgaat</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Een melding krijgen als de UPS-status verandert of regels afgaan</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>NUT instellen voor deze UPS</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Naam in NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Andere computers in het netwerk deze UPS laten lezen</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Orvik de instellingen van de UPS laten wijzigen en zijn opdrachten laten uitvoeren</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Opnieuw starten als de stroom terugkomt (de UPS schakelt zijn uitgang uit na een afsluiting)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Geleverd door NUT op deze computer. Orvik bewaakt %1 op localhost als gebruiker orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT op deze computer)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT levert de UPS, maar het wachtwoord kon niet in de sleutelbos worden bewaard: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT gaat deze UPS op deze computer leveren: zijn opdrachten en instellingen, de andere computers die hij voedt, en een nette uitschakeling aan het einde van een stroomuitval. De bestanden van NUT worden eerst opgeslagen en teruggezet als er iets misgaat. U wordt één keer om het wachtwoord van een beheerder gevraagd.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Aan het einde van een afsluiting op accu laat NUT de UPS zijn uitgang uitschakelen; als de stroom terugkomt, schakelt de UPS die weer in, en start de computer als ‘Restore on AC power loss’ in de firmware op ‘Power On’ staat.</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Op deze computer: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Afsluiten annuleren</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Deze %1 sluit af over %2 (regel ‘%3’).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>de sleutelbos van het systeem (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>dat een Secret Service-sleutelbos draait en ontgrendeld is</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>sleutelbos</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Systeemvak</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>In de taakbalk tonen</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Script niet gevonden: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Script kon niet worden uitgevoerd: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Script mislukt met code %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: fout</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Stroombeheer van het systeem</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik mag deze computer afsluiten</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Probeer het uit: vraagt het u voordat er iets afsluit.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Vraagt het systeem om uit te schakelen of te slapen, zoals het menu van het bureaublad doet. Details: via %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Afsluiten testen</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Deze UPS voedt deze %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Voedingen die hij voedt:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Hoeveel voedingen van deze %1 de UPS voedt. Een %1 met twee voedingen op twee UPS’en: 1 voor elke UPS.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Voedingen die deze UPS voedt</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>aanmelden als NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>het wachtwoord, uit de eerste regel van FILE of van standaardinvoer</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>de status na elke peiling opnieuw tonen, tot onderbreking</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>LOGIN bij de UPS als een computer die hij voedt; NUMLOGINS tonen</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (standaard, zoals in Orvik) of off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>ook de certificaatautoriteit in FILE (PEM) vertrouwen</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>alleen het certificaat met deze SHA-256-vingerafdruk vertrouwen</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>de directe opdrachten en wijzigbare instellingen van de UPS tonen</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>een directe opdracht uitvoeren en het resultaat tonen</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>een wijzigbare variabele instellen en het resultaat tonen</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>in plaats van een server de UPS-apparaten van UPower op deze computer tonen,
of er één (op serienummer of eigen pad) als JSON-status tonen;
met --watch opnieuw bij elke wijziging</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>deze hulp tonen</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>de versie tonen</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Vraagt een NUT-server wat Orvik zou zien: zonder UPS de UPS-tabel, met een UPS de
status van die UPS als één regel JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Afsluitstatus: 0 gelukt, 1 fout of weigering, 2 verkeerd gebruik. Zie orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Pushmeldingen</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Pushmeldingen inschakelen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>Groeps-ID of apparaat-ID</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Voer een groeps-ID of een apparaat-ID in – de API herkent beide automatisch</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Optionele velden</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>Pictogram-URL (optioneel)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Groepstype (optioneel)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Gebeurtenismeldingen</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Melden bij stroomuitval</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Melden bij stroomherstel</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Melden bij lage accu</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Melden bij verbreken van de server</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Melden bij herverbinden van de server</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Melden bij geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Testmelding versturen</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Over Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex is een eenvoudige dienst voor pushmeldingen.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Downloaden in de App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>API-documentatie</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Testmelding van Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Testmelding verstuurd!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Mislukt: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>Pictogram-URL: eigen pictogram voor meldingen
Groepstype: thread-/groepsaanduiding om meldingen te ordenen</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Uw pushmeldingen werken! U krijgt meldingen als de status van uw UPS verandert.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Testmelding wordt verstuurd</translation>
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
        <translation>&lt;b&gt;⚠️ Geavanceerde functie: scripts draaien met uw gebruikersrechten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;sudo zonder wachtwoord instellen voor noodafsluiting:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Open een terminal en voer uit:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Voeg deze regel aan het einde toe (vervang &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Opslaan en afsluiten (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Voorbeeldscript voor een harde noodafsluiting:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Regel bewerken</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Regel toevoegen</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Een script kiezen</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Scripts (*.sh *.bash);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Regelgegevens</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>bijv. Noodafsluiting</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Regelnaam</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Server kiezen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Soort voorwaarde</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Accuduur</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Wachttijd</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>De voorwaarde moet gedurende de wachttijd waar blijven voordat de regel afgaat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Kies een script</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Scriptpad</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Dit sluit uw %1 af als de regel afgaat</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Melding tonen</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Leeg laten voor het standaardbericht</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Eigen bericht</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Voorbeeld van de regel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Gebruik sudo in uw script om opdrachten uit te voeren die beheerdersrechten vereisen. sudo zonder wachtwoord voor bepaalde opdrachten stelt u in via /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Waarschuwing: een harde afsluiting kan gegevensverlies of beschadigde bestanden veroorzaken. Alleen gebruiken in noodgevallen bij een stroomuitval. Test uw script voordat u erop vertrouwt!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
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
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Kies een server</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Voer een eindig decimaal getal in (zoals 20 of 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Voer een geheel aantal seconden in</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>De vertraging kan niet negatief zijn</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Kies een script</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>De wachttijd kan niet negatief zijn</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>UPS meldt geen belasting</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>UPS meldt geen accuniveau</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>UPS meldt geen accuduur</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (regel is uitgeschakeld)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>ZOU AFGAAN</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Zou niet afgaan</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Als %1 gedurende %2 seconden op %3, dan %4, met een melding</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Als %1 gedurende %2 seconden op %3, dan %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Als %1 gedurende %2 seconden, dan %3, met een melding</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Als %1 gedurende %2 seconden, dan %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s geleden</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min geleden</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 u geleden</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d geleden</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Geen gegevens van %1 – de server is misschien losgekoppeld</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>UPS-status: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Huidige belasting: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Huidig accuniveau: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Huidige accuduur: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>accuniveau</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>accuduur</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>UPS meldt niet: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Accuniveau: %1, accuduur: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Afsluitregels</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Regel toevoegen…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Geen servers</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Voeg eerst een server toe voordat u regels maakt</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Geen regels</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Voeg een afsluitregel toe om acties te automatiseren op basis van de UPS-status</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Niet-toegewezen regels</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>%1 s wachttijd</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Laatst: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Regel testen met de huidige UPS-gegevens</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Deze regel uitschakelen</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Deze regel inschakelen</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bewerken</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Deze regel verwijderen</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Server toevoegen</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Server bewerken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Bewaking inschakelen</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindingstest</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Alleen systeem-CA’s</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-bestand</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>CA-certificaat</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>PEM-certificaten (*.pem *.crt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Vertrouwd</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Verbinden zonder versleuteling</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Het nieuwe certificaat vertrouwen</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Dit certificaat vertrouwen</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Servergegevens</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>bijv. Kantoor-UPS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>UPS-apparaat</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Huidig UPS-apparaat</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>De UPS-naam is alleen-lezen. Klik op ‘Verbinding testen’ om hem te wijzigen.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>UPS-apparaat kiezen</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>De naam tussen [haakjes] is de apparaataanduiding die NUT gebruikt</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Aanmelding (verplicht)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Aanmelding (optioneel)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Alleen nodig als uw NUT-server om aanmelding vraagt.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Verplicht</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: kies er hierboven een.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Fout in de sleutelbos</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik meldt zich aan bij de UPS zodat de server op deze %1 wacht voordat hij de stroom afsluit, en sluit hem af als de UPS kritiek is. Daarvoor is een gebruiker en wachtwoord van de server nodig.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Indien aangeboden: TLS zodra de server het heeft, gecontroleerd. Verplicht: nooit verbinden zonder TLS. Uit: onversleuteld, zoals NUT altijd heeft gesproken.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>UPS-apparaat moet worden gevonden
Klik hierboven op ‘Verbinding testen’ om de beschikbare UPS-apparaten op uw server te vinden</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>U moet de verbinding testen om uw UPS-apparaat automatisch te vinden en te kiezen. Handmatige invoer is uitgeschakeld om typefouten te voorkomen.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Klik op ‘Verbinding testen’ om beschikbare apparaten te vinden en het UPS-apparaat te wijzigen</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Kies het UPS-apparaat dat u wilt bewaken. De naam tussen [haakjes] is de werkelijke apparaataanduiding.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Een UPS die deze %1 voedt, heeft een gebruiker van zijn NUT-server nodig die zich als monitor mag aanmelden (‘upsmon’ in upsd.users van de server).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Alleen het certificaat met SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Aanmeldgegevens worden veilig bewaard in %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verbinding wordt getest</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Het vertrouwde certificaat vergeten</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>bijv. 192.168.1.100 of ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Op netstroom</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Lage accu</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Deze %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Niet versleuteld</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Versleuteling beschikbaar: bewerk om die in te schakelen</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Verouderd</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>1 UPS gevonden</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Verbonden, maar geen UPS-apparaten gevonden</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Verbinden mislukt: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Ongeldig poortnummer</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Versleuteld: %1, certificaat %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>vertrouwd op zijn vingerafdruk</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>gecontroleerd door een CA</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Niet versleuteld: de server biedt geen TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Onderwerp: %1
Uitgever: %2
Geldig: %3 tot %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>De aanmeldgegevens konden niet in %1 worden opgeslagen. Controleer %2.

Fout: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Een NUT-driver heeft deze UPS van UPower overgenomen: de NUT-server van deze %1 levert hem als ‘%2’.</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Niet aangemeld: Orvik kan de UPS bewaken, maar de server wacht niet op deze %1 voordat hij de stroom afsluit.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
De server weigerde de aanmelding van ‘%1’ (antwoord: %2): de gebruikersnaam of het wachtwoord is fout, of de gebruiker mag zich niet als monitor aanmelden (‘upsmon’ in upsd.users van de server).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Zolang dat niet mag, wacht de server niet op deze %1 voordat hij de stroom afsluit.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Aangemeld als ‘%1’: de server rekent deze %2 tot de apparaten die de UPS voedt. Of de gebruiker instellingen mag wijzigen of opdrachten mag uitvoeren, blijkt bij de eerste poging.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>%n UPS gevonden</numerusform>
            <numerusform>%n UPS’en gevonden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Alle %n UPS’en toevoegen</numerusform>
            <numerusform>Alle %n UPS’en toevoegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>%n UPS toevoegen</numerusform>
            <numerusform>%n UPS’en toevoegen</numerusform>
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
        <translation>, alle uitgeschakeld</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 van %2 ingeschakeld</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nieuwe UPS op %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nieuwe UPS op %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n UPS</numerusform>
            <numerusform>%n UPS’en</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>NUT instellen voor deze UPS…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>NUT-driver herstarten…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Deze NUT-instelling verwijderen…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>De bestanden van NUT terugzetten zoals ze waren voordat Orvik NUT instelde, en stoppen wat het startte</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>NUT-instelling verwijderen</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>De NUT-instelling van Orvik van deze computer verwijderen?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Ook ‘%1’ niet meer bewaken (de regels en geschiedenis verdwijnen)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Instelling verwijderen</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>De NUT-instelling van Orvik is verwijderd.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>De NUT-instelling van Orvik is niet verwijderd.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>NUT-driver herstarten</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT levert %1 weer.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>De NUT-driver van %1 is niet teruggekomen.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Deze UPS met NUT op deze computer leveren: zijn opdrachten en instellingen, de andere computers die hij voedt; de regels en geschiedenis blijven</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>De UPS weer aan de NUT-driver geven en de driver en upsd herstarten (de oplossing bij verouderde gegevens en een driver die de UPS niet kan openen)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>De bestanden van NUT gaan terug naar hoe ze waren vóór de laatste instelling door Orvik, en de NUT-diensten die daarbij gestart zijn, worden gestopt. U wordt om het wachtwoord van een beheerder gevraagd.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>NUT-servers</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Server toevoegen…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>NUT instellen voor deze UPS…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>UPS van deze computer toevoegen…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Geen servers</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle inschakelen</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle uitschakelen</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Elke UPS van %1 gaan bewaken</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Geen enkele UPS van %1 meer bewaken</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle verwijderen</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>De gegevens van elke UPS van %1 verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Alle UPS’en verwijderen</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Alle UPS’en van %1 verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Voedt deze %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ De server wacht niet op deze %1 voordat hij de stroom afsluit.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Details: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Overstappen op de NUT-server</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Bewaking voor deze server uitschakelen</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Bewaking voor deze server inschakelen</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Serverconfiguratie bewerken</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Deze server verwijderen</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>UPS-bediening: opdrachten en instellingen</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Voeg een NUT-server toe, of de UPS die op deze %1 is aangesloten, om met bewaken te beginnen</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>De %1 gegevens van %2 worden verwijderd, met hun afsluitregels en hun geschiedenis. De server zelf verandert niet.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Deze UPS voortaan via de NUT-server bewaken; de regels en geschiedenis blijven</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 is niet opnieuw uitgevoerd</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: afsluiting gepland</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Uw %1 sluit over %2 seconden af. Klik om te annuleren.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: afsluiting geannuleerd</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>De afsluiting die regel ‘%1’ had gepland, is geannuleerd. Deze %2 blijft aan.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik sluit deze %1 nu af, voordat de UPS leeg is.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Afsluittest</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Dit test het afsluiten via %1.

✅ Klaar voor automatisch afsluiten

Wilt u nu echt afsluiten?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>De regel is uitgevoerd om %1. Hij wordt opnieuw uitgevoerd zodra de voorwaarde voorbij is (bijvoorbeeld als de stroom terug is), of %2 minuten na de uitvoering.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Afsluiten annuleren</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Afsluitregels</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Afsluiten als de UPS kritiek is of de server dat opdraagt</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Voedingen die veilig moeten blijven:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Automatisch afsluiten</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Afsluitregels instellen</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Voor een UPS die deze %1 voedt: op accu met een lage accu, of een geforceerde afsluiting (FSD) die de server opdraagt. Uit: u krijgt alleen een melding.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Een %1 met twee voedingen op twee UPS’en werkt op elk van beide: met 1 hier wordt één kritieke UPS alleen gemeld, en twee kritieke sluiten hem af. Elke UPS geeft in de instellingen van zijn server aan hoeveel voedingen hij voedt.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Automatisch afsluiten van de %1 instellen op basis van accuniveau, accuduur of UPS-status</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Maak regels om automatisch af te sluiten, te slapen of scripts uit te voeren als de accu een kritiek niveau bereikt.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Voedingen die veilig moeten blijven</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Nu afsluiten</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Accuniveau</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Accuduur</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Werkelijk vermogen</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Schijnbaar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Accugegevens</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geplaatst</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Laatste zelftest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Geforceerde afsluiting</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Overbelasting</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Lage accu</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Op netstroom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Accu vervangen</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontlaadt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laadt</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Verlagen</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Kalibreert</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Versleuteld (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Niet versleuteld</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Leeftijd van de accu onbekend: voer de dag waarop hij geplaatst is in bij de instellingen van de server</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Accu %1 oud (%2); vervangen vóór %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Binnenkort vervangen</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Vervang de accu</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Verouderd</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Zelftest, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Accuniveau, 24 u</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Belasting, 24 u</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Geschiedenis…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>De UPS meldt %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Ik heb de accu vervangen</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Bediening…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Servers beheren…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Server toevoegen…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Geen UPS ingesteld</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Voeg de NUT-server van uw UPS toe om hier zijn status te zien</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Geen actieve bewaking</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Nog geen ingeschakelde server heeft geantwoord</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Bewaking stoppen</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Bewaking starten</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Deze %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>geforceerde afsluiting</translation>
    </message>
    <message>
        <source>online</source>
        <translation>op netstroom</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>op accu</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>op bypass</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>uitgang uit</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>laadt</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>ontlaadt</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>lage accu</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>hoge accu</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>accu vervangen</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>overbelast</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>verlaagt hoge ingangsspanning</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>verhoogt lage ingangsspanning</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>kalibreert</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>zelftest bezig</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>wacht op gegevens</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Accu: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Belasting: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Ingang: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Uitgang: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatuur: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Accutemp.: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Geen UPS ingesteld</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Geen UPS verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Losgekoppeld</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Geen servers ingesteld</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (verbonden)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Accuduur: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Fabrikant: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Accu moet worden vervangen</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS overbelast</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Bediening…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ %1-pictogram</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Als %1-pictogram instellen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Op netstroom - UPS werkt op netstroom</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Op accu - UPS werkt op de accu</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Lage accu - accu kritiek laag</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Losgekoppeld - geen UPS verbonden</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Pictogrammen gebruiken de kleur van uw systeempaneel (passen zich aan licht en donker aan)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legenda van de %1-pictogrammen</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower draait niet</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower antwoordde niet: %1</translation>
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
        <translation>Voor de UPS die op deze computer is aangesloten (UPower): Orvik sluit af (met de schakelaar hierboven aan) als UPower waarschuwt voor een lage accu terwijl op de accu wordt gewerkt. De eigen instellingen van UPower (%1) konden niet worden gelezen; Orvik wijzigt ze nooit.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Voor de UPS die op deze computer is aangesloten (UPower): Orvik sluit eerst af (met de schakelaar hierboven aan), als UPower waarschuwt voor een lage accu (bij %1) terwijl op de accu wordt gewerkt. De eigen actie van UPower, %2, zou pas komen bij %3 (%4; Orvik wijzigt die nooit).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Zoemer</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Accutest</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>NUT-naam: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Aanmeldgegevens toevoegen…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>De bediening kon niet worden gelezen: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Nog %1 %2 worden niet getoond: alleen de eerste %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Beschrijvingen na de eerste %1 KB zijn weggelaten.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Uitgeschakeld: voor deze server zijn geen gebruikersnaam en wachtwoord ingesteld.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>De UPS biedt geen opdrachten.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>De UPS heeft geen instellingen die kunnen worden gewijzigd.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 van %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Uitvoeren…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Niet verstuurd: %1 accepteert %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Stroom afsluiten?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>%1 uitvoeren op UPS %2 van %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Alles wat op UPS %1 is aangesloten, verliest de stroom, ook deze computer als die erbij hoort.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Stroom afsluiten</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Mislukt: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; de UPS meldt: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Uitgeschakeld: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Opdrachten en instellingen vereisen de gebruikersnaam en het wachtwoord van een gebruiker met de rechten in upsd.users; deze server heeft er geen.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 opdrachten en %2 instellingen. ‘OK’ van de server betekent alleen dat hij een verzoek heeft doorgegeven; elk resultaat hieronder is wat de UPS-driver meldde.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>%1 uitvoeren</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 toepassen</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>opdrachten</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Bewaakt UPS’en via NUT-servers, toont ze in het systeemvak en voert uw afsluitregels uit als de stroom uitvalt.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Bewaken zonder systeemvak of vensters (geen scherm nodig).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Het diagnoserapport tonen (instellingen, servers, een verbindingstest van elke ingeschakelde server; zonder wachtwoorden) en afsluiten.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Met --report: de naam van deze computer en de gebruikersnamen van de servers erin laten staan.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Tonen wat de geschiedenis van SERVER (naam of ID) bevat: metingen per minuut en per uur en de stroomuitvallen, of met --events het gebeurtenislog; daarna afsluiten.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Met --history: hoe ver terug, bijvoorbeeld 90m, 24h (standaard), 7d of 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Met --history: CSV in plaats van een tabel.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Met --history: het gebeurtenislog in plaats van de metingen.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Met --history: de leeftijd van de accu en de vervangdatum, de laatste zelftests en de trend van de accuduur van het afgelopen jaar.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Een testmelding via elk ingeschakeld meldingskanaal versturen, tonen wat elke server antwoordde en afsluiten (1 als er een mislukte).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Gebruik: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Onverwacht argument: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, inclusief Qt-specifieke opties.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Of voeg meerdere UPS’en van deze server tegelijk toe:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Alle UPS’en toevoegen</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Elke aangevinkte UPS wordt een gegeven met het adres, de versleuteling en de aanmelding van deze server (één sleutelbositem voor allemaal). Alleen de hierboven gekozen UPS voedt deze %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>Toe te voegen UPS’en</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 tonen</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Afsluitregels</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – Status</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Geschiedenis</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Instellingen</translation>
    </message>
</context>
</TS>
