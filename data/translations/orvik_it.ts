<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Client di Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Fatto con</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>dagli sviluppatori di Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>dai creatori di</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Controlla lo stato del tuo UPS, configura le regole di spegnimento e ricevi notifiche quando si verificano eventi di alimentazione.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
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
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Dimentica tutti i dati di Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Invio del registro di debug</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Rapporto diagnostico</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Escludi il nome di questo computer e i nomi utente dei server</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Quale problema riscontri?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Descrivi il problema che stai affrontando</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Invia registro di debug</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Salva rapporto…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Salva lo stesso rapporto in un file, da allegare a una segnalazione di bug</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Raccolta delle informazioni di debug…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Invio al server…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Invio non riuscito: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Rapporto salvato in </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Impossibile salvare il rapporto: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Tutte le impostazioni torneranno ai valori predefiniti. I tuoi server e le tue regole non cambieranno.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Impostazioni, server, regole, cronologia, password dei server nel portachiavi e voce di avvio: tutto, prima di uscire.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Un rapporto che aiuta a trovare un problema: la versione di Orvik, le sue impostazioni, i tuoi server e le tue regole (senza password), cosa risponde ora ogni server e le ultime righe del registro.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Invio del registro di debug</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>Manca %1</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 deve essere un indirizzo http:// o https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 non deve contenere nome utente o password: metti il token nel suo campo</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Il canale ha bisogno di un nome</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>L’indirizzo del server</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>L’argomento deve avere da 1 a 64 lettere, cifre, «-» o «_»</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify ha bisogno del token dell’applicazione</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>L’indirizzo del webhook</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Il metodo deve essere POST, PUT o PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Il nome dell’intestazione può contenere solo lettere, cifre e «-»</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Indica l’intestazione che porta il token (ad esempio Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Il token deve stare su una sola riga</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Manca il server SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>La porta deve essere compresa tra 1 e 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Il mittente deve essere un solo indirizzo, come ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Indica almeno un destinatario</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>«%1» non è un indirizzo email</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Manca la password per %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Il nome utente deve stare su una sola riga</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Interruzione di corrente</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Corrente ripristinata</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Batteria critica</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Batteria da sostituire</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Spegnimento forzato</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Spegnimento in corso</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Server disconnesso</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Server riconnesso</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>È stata eseguita una regola</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik avviato</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik arrestato</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>La cronologia è disattivata</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Le impostazioni non sono salvate</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Controlli dell’UPS: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Informazioni su Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Dimentica tutti i dati di Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Dimenticare tutto ciò che Orvik conserva su questo computer e uscire?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Cartella dei dati di Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 server</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Dimentica ed esci</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>portachiavi: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>voce di avvio: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Controlla il tuo UPS tramite server NUT e spegne correttamente questo computer quando manca la corrente.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Verrà eliminato senza possibilità di recupero:
• le tue impostazioni, server e regole, e la cronologia dei tuoi UPS, in %1
• le password dei tuoi server nel portachiavi (%2)
• la voce che avvia Orvik all’accesso, %3

Orvik resta installato: la prossima volta ripartirà da zero.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n server</numerusform>
            <numerusform>%n server</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>«%1» è un segnaposto, non la data della batteria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>«%1» è nel futuro</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>la data che hai inserito</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Non ci sono ancora abbastanza interruzioni per dirlo (%1 delle 3 necessarie, ognuna con almeno il 5 % della carica usato)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>un anno fa</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>alla prima di queste interruzioni</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Più o meno la stessa autonomia di %1 a parità di carico</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Circa il %1 % di autonomia in meno di %2 a parità di carico</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Circa il %1 % di autonomia in più di %2 a parità di carico</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Cura della batteria</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Installata il</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source> years</source>
        <translation> anni</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Sostituisci dopo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Trimestrale (gen., apr., lug., ott.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>giorno </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Non selezionato: la data indicata dall’UPS (battery.date, altrimenti battery.mfr.date). «Ho sostituito la batteria» sulla scheda di stato imposta la data di oggi.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Un test rapido della batteria, se l’UPS lo offre e l’utente può eseguirlo (instcmds in upsd.users). Saltato e ritentato il giorno dopo se a batteria, sotto il 90 % di carica o entro un’ora da un’interruzione. Il suo tempo a batteria non avvia regole e non viene annunciato.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Batteria installata il</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Sostituisci dopo (anni)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autotest della batteria</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Sostituisci la batteria di %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 La batteria di %1 va sostituita presto</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>La sua batteria è stata installata il %1 (%2 fa, secondo %3); sostituiscila entro il %4. Poi scegli «Ho sostituito la batteria» sulla sua scheda nella finestra di stato.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Test della batteria non riuscito su %1</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. La batteria potrebbe non reggere il carico durante un’interruzione.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Canale %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Il mio telefono</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Invia avvisi tramite questo canale</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Certificati CA aggiuntivi</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Solo per un server con una propria CA (un file PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificati CA</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Ore di silenzio: nessun altro evento dalle</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Invia prova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Token di accesso (facoltativo)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Token di accesso</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>token di accesso</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Token dell’applicazione</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>token dell’applicazione</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Indirizzo del webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>indirizzo del webhook</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Corpo JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Segnaposto: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Intestazione del token</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valore dell’intestazione</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>valore dell’intestazione</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (di solito porta 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS alla connessione (di solito porta 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Vuoto: nessun accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (sempre inviato)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minima</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 bassa</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 normale</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 alta</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 urgente</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Uno spegnimento forzato, una batteria critica e uno spegnimento in corso vengono sempre inviati, anche nelle ore di silenzio. Un avviso che non può essere consegnato viene conservato (gli ultimi 500) e inviato con il suo orario quando il canale risponde di nuovo.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Ognuno viene inserito come testo JSON, quindi va tra virgolette; {critical} vale true o false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silenzio dalle</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Silenzio fino alle</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Invio di una prova</translation>
    </message>
    <message>
        <source>to</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 evento</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>silenzio %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Consegnato: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Canali di avviso</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Rimuovi…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Invia prova</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: canale di avviso %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Il portachiavi non ha accettato il segreto del canale, quindi «%1» non è stato salvato: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Rimuovi canale</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Rimuovere il canale «%1»?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Il canale è stato rimosso, ma il suo segreto resta nel portachiavi: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Gli eventi di alimentazione arrivano anche qui: ntfy, Gotify, qualsiasi webhook (Home Assistant, Discord, Slack…) ed email. Token e password sono conservati nel portachiavi.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Le sue impostazioni e il suo segreto nel portachiavi vengono eliminati, insieme agli avvisi non ancora consegnati.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Canali di avviso</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Invio di una prova</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>carica della batteria %1 %2 %</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>La carica della batteria è al %1 %</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>autonomia della batteria %1 %2 minuti</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>L’autonomia della batteria è di %1 minuti</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>l’UPS è a batteria</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>L’UPS funziona a batteria</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>l’UPS segnala batteria scarica</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>La batteria dell’UPS è a livello critico</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>carico dell’UPS %1 %2 %</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>Il carico dell’UPS è al %1 %</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>carica della batteria %1 %2 % E autonomia %1 %3 minuti</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Batteria al %1 % con %2 minuti rimanenti</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>il server dell’UPS ordina uno spegnimento forzato (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Il server dell’UPS ha ordinato uno spegnimento forzato</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Solo notifica</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Esegui uno script</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Spegni ora</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Spegni dopo un ritardo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>solo notificare</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>eseguire lo script</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>spegnere questo %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>spegnere questo %1 dopo 1 secondo</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>spegnere questo %1 dopo %2 secondi</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>sospendere questo %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 degli alimentatori di questo %1 è ancora al sicuro</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n degli alimentatori di questo %1 è ancora al sicuro</numerusform>
            <numerusform>%n degli alimentatori di questo %1 sono ancora al sicuro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (ne servono %2): per ora nessuno spegnimento.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Lo spegnimento automatico è disattivato: salva il tuo lavoro e spegni ora questo %1.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Monitoraggio heartbeat</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Attiva il monitoraggio heartbeat</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL dell’heartbeat</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Intervallo dell’heartbeat (minuti)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Non è un indirizzo http o https: non viene inviato alcun heartbeat</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Invia richieste HTTP GET periodiche a un URL per il monitoraggio dello stato (ad es. status.example.com, servizi di monitoraggio della disponibilità)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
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
        <translation>Ultima ora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un anno</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min %1, max %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Nessun dato per questo periodo</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Corrente ripristinata</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Sostituire la batteria</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Spegnimento forzato</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Connessione ripristinata</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Dati non aggiornati</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Dati aggiornati</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Regola scattata</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik avviato</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik arrestato</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test della batteria</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Batteria sostituita</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Letture di questo server…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Eventi mostrati sotto…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Ombreggiato: arancione, a batteria durante un’interruzione; viola, un autotest della batteria.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Eventi &amp;di:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Tutti i server</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Andamento dell’autonomia, ultimo anno: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 interruzioni e test confrontabili)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Andamento dell’autonomia: impossibile leggere la cronologia (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 letture.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik eventi.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Eventi di</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro eventi</translation>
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
        <translation>non presente</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Ogni UPS letto da UPower è già controllato.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Modifica l’UPS di questo computer</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Aggiungi l’UPS di questo computer</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Aggiungi invece un server NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Questa build non può leggere UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>UPS di questo %1</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, quindi non è possibile leggere alcun UPS di questo computer. UPower fa parte del desktop: appena è in funzione, l’UPS compare qui.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower non trova alcun UPS. Collega il cavo USB dell’UPS a questo computer. Se qui è in funzione un driver NUT per l’UPS, il driver occupa il dispositivo e UPower non può leggerlo: aggiungi invece il server NUT di questo computer (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>I dispositivi UPS che UPower legge sulle porte (USB) di questo %1. Orvik segue quello scelto anche se viene scollegato e ricollegato.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Quando UPower avvisa di una batteria scarica mentre l’UPS è a batteria, Orvik spegne questo %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Dispositivi UPS</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Aggiungi server…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annulla spegnimento</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Mostra stato…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Cronologia…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gestisci server…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Gestisci regole…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Informazioni su Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Visita il sito web…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Annulla spegnimento (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 ora funziona a batteria (%2 % rimanente)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 ora funziona a batteria</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Interruzione di corrente</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Corrente ripristinata</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 è di nuovo alimentato dalla rete</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>La batteria di %1 è a livello critico: %2 %</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>La batteria di %1 è a livello critico</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (circa %n minuto rimanente)</numerusform>
            <numerusform> (circa %n minuti rimanenti)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Avviso batteria scarica</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Sostituzione della batteria necessaria</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 segnala che la batteria va sostituita</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Sovraccarico dell’UPS</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 è in sovraccarico: riduci subito il consumo</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Spegnimento forzato</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 ha ordinato a tutti i computer collegati all’UPS di spegnersi (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Server disconnesso</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Connessione persa con il server NUT «%1»</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Server riconnesso</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Connessione ripristinata con il server NUT «%1»</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS disconnesso</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>L’UPS «%1» di questo computer è scollegato, oppure UPower non lo legge più</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS riconnesso</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>L’UPS «%1» di questo computer è collegato e viene letto di nuovo</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Intervallo di aggiornamento (secondi)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Intervallo di aggiornamento:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Ogni quanto controllare lo stato dell’UPS (minimo: 5 secondi)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Notifiche di cambio di stato</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Riproduci un suono quando scatta una regola</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Ricevi una notifica quando lo stato dell’UPS cambia o scattano regole</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Configura NUT per questo UPS</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Nome in NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Consenti agli altri computer della rete di leggere questo UPS</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Consenti a Orvik di modificare le impostazioni dell’UPS ed eseguire i suoi comandi</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Riavvia quando torna la corrente (l’UPS spegne la sua uscita dopo uno spegnimento)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Servito da NUT su questo computer. Orvik controlla %1 su localhost come utente orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT su questo computer)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT serve l’UPS, ma la sua password non è stata salvata nel portachiavi: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT servirà questo UPS su questo computer: i suoi comandi e impostazioni, gli altri computer che alimenta e uno spegnimento pulito alla fine di un’interruzione. I file di NUT vengono prima salvati e ripristinati se qualcosa va storto. Ti verrà chiesta una volta la password di un amministratore.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Alla fine di uno spegnimento a batteria, NUT dice all’UPS di spegnere l’uscita; quando torna la corrente l’UPS la riaccende e il computer si avvia se nel firmware «Restore on AC power loss» è impostato su «Power On».</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Su questo computer: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annulla spegnimento</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Questo %1 si spegne tra %2 (regola «%3»).</translation>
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
        <translation>il portachiavi di sistema (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>che un portachiavi Secret Service sia in esecuzione e sbloccato</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>portachiavi</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Area di notifica</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Script non trovato: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Impossibile eseguire lo script: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Lo script è terminato con il codice %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: errore</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Controllo dell’alimentazione del sistema</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik può spegnere questo computer</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Provalo: ti chiede conferma prima che qualcosa si spenga.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Chiede al sistema di spegnersi o sospendersi, come fa il menu del desktop. Dettagli: tramite %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Prova spegnimento</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Questo UPS alimenta questo %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Alimentatori che alimenta:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Quanti alimentatori di questo %1 l’UPS alimenta. Un %1 con due alimentatori su due UPS: 1 per ogni UPS.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Alimentatori che questo UPS alimenta</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>accedi come NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>la password, dalla prima riga di FILE o dallo standard input</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>stampa di nuovo lo stato dopo ogni interrogazione, fino all’interruzione</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>esegui LOGIN sull’UPS come computer che alimenta; stampa NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (predefinito, come in Orvik) oppure off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>considera attendibile anche l’autorità di certificazione in FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>considera attendibile solo il certificato con questa impronta SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>elenca i comandi immediati e le impostazioni modificabili dell’UPS</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>esegui un comando immediato e stampa il risultato</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>imposta una variabile modificabile e stampa il risultato</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>invece di un server, elenca gli UPS che UPower vede su questo computer,
oppure stampane uno (per numero di serie o percorso nativo) come stato JSON;
con --watch, di nuovo a ogni cambiamento</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>stampa questa guida</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>stampa la versione</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Chiede a un server NUT cosa vedrebbe Orvik: senza UPS la sua tabella degli UPS, con un UPS
il suo stato come una riga di JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Stato di uscita: 0 successo, 1 errore o rifiuto, 2 uso errato. Vedi orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Notifiche push</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Attiva le notifiche push</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID di gruppo o ID del dispositivo</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Inserisci un ID di gruppo o un ID del dispositivo: l’API li gestisce entrambi automaticamente</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Campi facoltativi</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL dell’icona (facoltativo)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Tipo di gruppo (facoltativo)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Notifiche degli eventi</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Notifica interruzione di corrente</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Notifica ripristino della corrente</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Notifica batteria scarica</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Notifica disconnessione del server</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Notifica riconnessione del server</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Notifica spegnimento forzato</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Invia notifica di prova</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Informazioni su Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex è un semplice servizio di notifiche push.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Scarica dall’App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Documentazione dell’API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Notifica di prova di Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Notifica di prova inviata!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Non riuscito: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL dell’icona: icona personalizzata per le notifiche
Tipo di gruppo: identificatore di thread/gruppo per organizzare le notifiche</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Le tue notifiche push funzionano! Riceverai avvisi quando lo stato del tuo UPS cambia.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Invio della notifica di prova</translation>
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
        <translation>&lt;b&gt;⚠️ Funzione avanzata: gli script vengono eseguiti con i tuoi permessi utente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configurare sudo senza password per lo spegnimento di emergenza:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Apri un terminale ed esegui:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Aggiungi questa riga alla fine (sostituisci &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Salva ed esci (Ctrl+O, Invio, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Script di esempio per uno spegnimento brusco di emergenza:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Aggiungi regola</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Scegli uno script</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Script (*.sh *.bash);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Informazioni sulla regola</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>ad es. Spegnimento di emergenza</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Nome della regola</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Seleziona server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Tipo di condizione</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Tempo di attesa</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>La condizione deve restare vera per il tempo di attesa prima che la regola scatti</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Scegli uno script</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Percorso dello script</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Questo spegnerà il tuo %1 quando scatta</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Mostra notifica</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Lascia vuoto per il messaggio predefinito</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Messaggio personalizzato</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Anteprima della regola</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Per eseguire comandi che richiedono privilegi di amministratore, usa sudo nel tuo script. Puoi configurare sudo senza password per comandi specifici in /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Attenzione: uno spegnimento brusco può causare perdita di dati o file danneggiati. Usalo solo in emergenza durante un’interruzione di corrente. Prova lo script prima di affidarti a esso!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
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
        <translation>Inserisci un nome</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Seleziona un server</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Inserisci un numero decimale finito (come 20 o 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Inserisci un numero intero di secondi</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Il ritardo non può essere negativo</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Scegli uno script</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Il tempo di attesa non può essere negativo</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>L’UPS non indica il carico</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>L’UPS non indica la carica della batteria</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>L’UPS non indica l’autonomia della batteria</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (la regola è disattivata)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>SCATTEREBBE</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Non scatterebbe</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Se %1 per %2 secondi su %3, allora %4, con una notifica</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Se %1 per %2 secondi su %3, allora %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Se %1 per %2 secondi, allora %3, con una notifica</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Se %1 per %2 secondi, allora %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Nessun dato da %1: il server potrebbe essere disconnesso</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Stato dell’UPS: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Carico attuale: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Carica attuale: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Autonomia attuale: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>autonomia</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>L’UPS non indica: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Carica: %1, autonomia: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regole di spegnimento</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Aggiungi regola…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Nessun server</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Aggiungi prima un server, poi crea le regole</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Nessuna regola</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Aggiungi una regola di spegnimento per automatizzare azioni in base allo stato dell’UPS</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Regole non assegnate</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>attesa %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Ultima: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Prova la regola con i dati attuali dell’UPS</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Disattiva questa regola</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Attiva questa regola</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Elimina questa regola</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Aggiungi server</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Modifica server</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Attiva monitoraggio</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Prova di connessione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Solo CA di sistema</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>File CA</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certificato CA</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificati PEM (*.pem *.crt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Attendibile</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Connetti senza cifratura</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Considera attendibile il nuovo certificato</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Considera attendibile questo certificato</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informazioni sul server</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>ad es. UPS dell’ufficio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Dispositivo UPS</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Dispositivo UPS attuale</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Il nome dell’UPS è di sola lettura. Fai clic su «Prova connessione» per cambiarlo.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Seleziona dispositivo UPS</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Il nome tra [parentesi quadre] è l’identificatore del dispositivo usato da NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Accesso (obbligatorio)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Accesso (facoltativo)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Serve solo se il tuo server NUT richiede un accesso.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: scegline uno sopra.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Errore del portachiavi</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik accede all’UPS affinché il suo server attenda questo %1 prima di togliere la corrente, e lo spegne quando l’UPS è in stato critico. Per questo servono un utente e una password del server.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Se offerto: TLS ogni volta che il server lo ha, verificato. Obbligatorio: mai connettersi senza TLS. Disattivato: in chiaro, come NUT ha sempre parlato.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Rilevamento del dispositivo UPS necessario
Fai clic su «Prova connessione» sopra per trovare i dispositivi UPS disponibili sul tuo server</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Devi provare la connessione per rilevare e selezionare automaticamente il tuo dispositivo UPS. L’inserimento manuale è disattivato per evitare errori di battitura.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Per cambiare dispositivo UPS, fai clic su «Prova connessione» per trovare i dispositivi disponibili</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Seleziona il dispositivo UPS da controllare. Il nome tra [parentesi quadre] è l’identificatore effettivo del dispositivo.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Un UPS che alimenta questo %1 richiede un utente del suo server NUT che possa accedere come monitor («upsmon» nel file upsd.users del server).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Solo il certificato con SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Le credenziali sono conservate in modo sicuro in %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Prova della connessione</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Dimentica il certificato attendibile</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>ad es. 192.168.1.100 o ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Spegnimento forzato</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Questo %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Non cifrato</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Cifratura disponibile: modifica per attivarla</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Non aggiornato</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Trovato 1 UPS</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Connesso, ma nessun dispositivo UPS trovato</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Connessione non riuscita: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Numero di porta non valido</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Cifrato: %1, certificato %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>attendibile per la sua impronta</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>verificato da una CA</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Non cifrato: il server non offre TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Soggetto: %1
Emittente: %2
Valido: dal %3 al %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Impossibile salvare le credenziali in %1. Verifica %2.

Errore: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Un driver NUT ha preso questo UPS da UPower: il server NUT di questo %1 lo serve come «%2».</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Accesso non eseguito: Orvik può controllare l’UPS, ma il suo server non attenderà questo %1 prima di togliere la corrente.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Il server ha rifiutato l’accesso di «%1» (ha risposto %2): il nome utente o la password sono errati, oppure l’utente non può accedere come monitor («upsmon» nel file upsd.users del server).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Finché non è consentito, il server non attenderà questo %1 prima di togliere la corrente.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Accesso eseguito come «%1»: il server conta questo %2 tra quelli che l’UPS alimenta. Se l’utente può modificare impostazioni o eseguire comandi si vedrà al primo tentativo.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Trovato %n UPS</numerusform>
            <numerusform>Trovati %n UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Aggiungi tutti i %n UPS</numerusform>
            <numerusform>Aggiungi tutti i %n UPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Aggiungi %n UPS</numerusform>
            <numerusform>Aggiungi %n UPS</numerusform>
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
        <translation>, tutti disattivati</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 di %2 attivi</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nuovo UPS su %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nuovo UPS su %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n UPS</numerusform>
            <numerusform>%n UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configura NUT per questo UPS…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Riavvia il driver di NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Rimuovi questa configurazione di NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Riporta i file di NUT com’erano prima che Orvik configurasse NUT, e ferma ciò che ha avviato</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Rimuovi configurazione di NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Rimuovere da questo computer la configurazione di NUT di Orvik?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Smetti anche di controllare «%1» (le sue regole e la sua cronologia vengono eliminate)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Rimuovi configurazione</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>La configurazione di NUT di Orvik è stata rimossa.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>La configurazione di NUT di Orvik non è stata rimossa.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Riavvia il driver di NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT serve di nuovo %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Il driver NUT di %1 non è tornato attivo.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Servi questo UPS con NUT su questo computer: i suoi comandi e impostazioni, gli altri computer che alimenta; le sue regole e la sua cronologia restano</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Riaffida l’UPS al driver di NUT e riavvia il driver e upsd (la soluzione per dati non aggiornati e per un driver che non riesce ad aprire l’UPS)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>I file di NUT tornano com’erano prima dell’ultima configurazione di Orvik, e i servizi NUT che ha avviato vengono fermati. Ti verrà chiesta la password di un amministratore.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Server NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Aggiungi server…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configura NUT per questo UPS…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Aggiungi l’UPS di questo computer…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Nessun server</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Attiva tutti</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Disattiva tutti</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Inizia a controllare ogni UPS di %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Smetti di controllare ogni UPS di %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Elimina le schede di ogni UPS di %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Rimuovi tutti gli UPS</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Rimuovere tutti gli UPS di %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Alimenta questo %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Il server non attenderà questo %1 prima di togliere la corrente.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Dettagli: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Passa al server NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Disattiva il monitoraggio di questo server</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Attiva il monitoraggio di questo server</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Modifica la configurazione del server</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Elimina questo server</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Controlli dell’UPS: comandi e impostazioni</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Aggiungi un server NUT, o l’UPS collegato a questo %1, per iniziare a controllare il tuo UPS</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Le %1 schede di %2 vengono eliminate, con le loro regole di spegnimento e la loro cronologia. Il server stesso non cambia.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Da ora controlla questo UPS tramite il server NUT; le sue regole e la sua cronologia restano</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 non è stata eseguita di nuovo</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: spegnimento pianificato</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Il tuo %1 si spegnerà tra %2 secondi. Fai clic per annullare.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: spegnimento annullato</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Lo spegnimento pianificato dalla regola «%1» è stato annullato. Questo %2 resta acceso.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik spegne ora questo %1, prima che l’UPS si esaurisca.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Prova di spegnimento</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Verrà provato lo spegnimento tramite %1.

✅ Pronto per gli spegnimenti automatici

Vuoi eseguire ora uno spegnimento reale?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>È stata eseguita alle %1. Verrà eseguita di nuovo quando la sua condizione sarà cessata (ad esempio al ritorno della corrente), oppure %2 minuti dopo l’esecuzione.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annulla spegnimento</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regole di spegnimento</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Spegni quando l’UPS è in stato critico o il suo server lo ordina</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Alimentatori che devono restare al sicuro:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Configura le regole di spegnimento</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Per un UPS che alimenta questo %1: a batteria con batteria scarica, oppure uno spegnimento forzato (FSD) ordinato dal suo server. Disattivato: ricevi solo una notifica.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Un %1 con due alimentatori su due UPS funziona con uno qualsiasi dei due: con 1 qui, un solo UPS critico viene solo segnalato, e due critici lo spengono. Ogni UPS indica nelle impostazioni del suo server quanti alimentatori alimenta.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Configura lo spegnimento automatico del %1 in base al livello della batteria, all’autonomia o allo stato dell’UPS</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Crea regole per spegnere, sospendere o eseguire script automaticamente quando la batteria raggiunge livelli critici.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Alimentatori che devono restare al sicuro</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Spegni ora</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Potenza reale</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Apparente</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Informazioni sulla batteria</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Prodotta</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Ultimo autotest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Spegnimento forzato</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Sostituisci batteria</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Riduzione</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Cifrato (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Non cifrato</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Età della batteria sconosciuta: inserisci il giorno in cui è stata installata nelle impostazioni del server</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Batteria di %1 (%2); sostituire entro il %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Sostituire presto</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Sostituisci la batteria</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Non aggiornato</translation>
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
        <translation>Carica, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Carico, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Cronologia…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>L’UPS segnala %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Ho sostituito la batteria</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controlli…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gestisci server…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Aggiungi server…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Nessun UPS configurato</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Aggiungi il server NUT del tuo UPS per vederne qui lo stato</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Nessun monitoraggio attivo</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Nessun server attivo ha ancora risposto</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Ferma monitoraggio</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Avvia monitoraggio</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Questo %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>spegnimento forzato</translation>
    </message>
    <message>
        <source>online</source>
        <translation>in linea</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>a batteria</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>in bypass</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>uscita spenta</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>in carica</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>in scarica</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>batteria scarica</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>batteria alta</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>sostituire la batteria</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>in sovraccarico</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>riduce una tensione d’ingresso alta</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>alza una tensione d’ingresso bassa</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>calibrazione</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>autotest in corso</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>allarme</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>in attesa di dati</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Batteria: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Carico: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Ingresso: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Uscita: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Temp. batteria: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Nessun UPS configurato</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Nessun UPS connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nessun server configurato</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (non in linea)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (connesso)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Autonomia: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modello: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Produttore: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Sostituzione della batteria necessaria</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS in sovraccarico</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controlli…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Icona dell’%1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Imposta come icona dell’%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ In linea - l’UPS funziona con la rete</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ A batteria - l’UPS funziona a batteria</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Batteria scarica - batteria a livello critico</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Disconnesso - nessun UPS connesso</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Le icone usano il colore del pannello di sistema (si adattano alla modalità chiara o scura)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legenda delle icone dell’%1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower non è in esecuzione</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower non ha risposto: %1</translation>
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
        <translation>Per l’UPS collegato a questo computer (UPower): Orvik spegne il computer (con l’interruttore sopra attivo) quando UPower avvisa di una batteria scarica mentre è a batteria. Non è stato possibile leggere le impostazioni di UPower (%1); Orvik non le modifica mai.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Per l’UPS collegato a questo computer (UPower): Orvik spegne per primo il computer (con l’interruttore sopra attivo), quando UPower avvisa di una batteria scarica (al %1) mentre è a batteria. L’azione di UPower, %2, arriverebbe solo al %3 (%4; Orvik non la modifica mai).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Segnalatore acustico</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test della batteria</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Nome in NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Aggiungi credenziali…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Impossibile leggere i controlli: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Altri %1 %2 non sono mostrati: solo i primi %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Le descrizioni oltre i primi %1 KB sono omesse.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Disattivato: per questo server non sono impostati nome utente e password.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>L’UPS non offre comandi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>L’UPS non ha impostazioni modificabili.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 di %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Esegui…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Non inviato: %1 accetta %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Togliere la corrente?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Eseguire %1 sull’UPS %2 di %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Tutto ciò che è collegato all’UPS %1 perde la corrente, anche questo computer se è tra questi.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Togli la corrente</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Non riuscito: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; l’UPS segnala: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Disattivato: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Comandi e impostazioni richiedono nome utente e password di un utente con i diritti in upsd.users; questo server non ne ha.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 comandi e %2 impostazioni. Un «OK» dal server significa solo che ha inoltrato la richiesta; ogni risultato qui sotto è ciò che ha riportato il driver dell’UPS.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Esegui %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Applica %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>comandi</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Controlla gli UPS tramite server NUT, li mostra nell’area di notifica ed esegue le tue regole di spegnimento quando manca la corrente.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Controlla senza area di notifica né finestre (non serve uno schermo).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Stampa il rapporto diagnostico (impostazioni, server, una prova di connessione di ogni server attivo; senza password) ed esci.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Con --report: mantieni il nome di questo computer e i nomi utente dei server.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Stampa il contenuto della cronologia di SERVER (nome o ID): letture al minuto e orarie e le sue interruzioni, oppure con --events il suo registro eventi; poi esci.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Con --history: quanto indietro andare, ad esempio 90m, 24h (predefinito), 7d o 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Con --history: CSV invece di una tabella.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Con --history: il registro eventi invece delle letture.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Con --history: l’età della batteria e la data di sostituzione, i suoi ultimi autotest e l’andamento dell’autonomia dell’ultimo anno.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Invia un avviso di prova tramite ogni canale di avviso attivo, mostra cosa ha risposto ogni server ed esci (1 se uno non è riuscito).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Argomento inatteso: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, incluse le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Oppure aggiungi più UPS di questo server insieme:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Aggiungi tutti gli UPS</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Ogni UPS selezionato diventa una scheda con indirizzo, cifratura e accesso di questo server (un solo elemento del portachiavi per tutti). Solo l’UPS scelto sopra alimenta questo %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>UPS da aggiungere</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostra %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regole di spegnimento</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – Stato</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Cronologia</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Impostazioni</translation>
    </message>
</context>
</TS>
