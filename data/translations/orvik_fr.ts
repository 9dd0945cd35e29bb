<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Client Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Fait avec</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>par les développeurs d’Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>par les créateurs de</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Surveillez l’état de votre onduleur, configurez des règles d’arrêt et recevez des notifications lors des événements d’alimentation.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Réinitialiser tous les réglages</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Oublier toutes les données d’Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Envoi du journal de débogage</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Rapport de diagnostic</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Omettre le nom de cet ordinateur et les noms d’utilisateur des serveurs</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Quel problème rencontrez-vous ?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Veuillez décrire le problème</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Envoyer le journal de débogage</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Enregistrer le rapport…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Enregistrer le même rapport dans un fichier, à joindre à un rapport de bogue</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Collecte des informations de débogage…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Envoi au serveur…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Échec de l’envoi : </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Rapport enregistré dans </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Impossible d’enregistrer le rapport : </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Tous les réglages reviendront à leurs valeurs par défaut. Vos serveurs et vos règles ne seront pas modifiés.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Réglages, serveurs, règles, historique, mots de passe des serveurs dans le trousseau et entrée de démarrage : tout, avant de quitter.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Un rapport pour aider à trouver un problème : la version d’Orvik, ses réglages, vos serveurs et règles (sans les mots de passe), ce que chaque serveur répond maintenant et les dernières lignes du journal.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Envoi du journal de débogage</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 doit être une adresse http:// ou https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 ne doit contenir ni nom d’utilisateur ni mot de passe : mettez le jeton dans son champ</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Le canal a besoin d’un nom</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>L’adresse du serveur</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Le sujet doit compter de 1 à 64 lettres, chiffres, « - » ou « _ »</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify a besoin du jeton de l’application</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>L’adresse du webhook</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>La méthode doit être POST, PUT ou PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Le nom de l’en-tête ne peut contenir que des lettres, des chiffres et « - »</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Nommez l’en-tête qui porte le jeton (par exemple Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Le jeton doit tenir sur une ligne</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Le serveur SMTP manque</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>L’expéditeur doit être une seule adresse, comme ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Indiquez au moins un destinataire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>« %1 » n’est pas une adresse e-mail</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Le mot de passe de %1 manque</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Le nom d’utilisateur doit tenir sur une ligne</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Coupure de courant</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Courant rétabli</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Batterie critique</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Batterie à remplacer</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Arrêt forcé</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Serveur déconnecté</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Serveur reconnecté</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Une règle s’est exécutée</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik démarré</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik arrêté</translation>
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
        <translation>L’historique est désactivé</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Les réglages ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Commandes de l’onduleur : </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>À propos d’Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Oublier toutes les données d’Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Oublier tout ce qu’Orvik conserve sur cet ordinateur, puis quitter ?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Dossier de données d’Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 serveur</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Oublier et quitter</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>trousseau : </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>entrée de démarrage : </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Surveille votre onduleur via des serveurs NUT et arrête proprement cet ordinateur en cas de coupure de courant.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Ceci sera supprimé définitivement :
• vos réglages, serveurs et règles, et l’historique de vos onduleurs, dans %1
• les mots de passe de vos serveurs dans le trousseau (%2)
• l’entrée qui lance Orvik à l’ouverture de session, %3

Orvik lui-même reste installé : il repartira de zéro la prochaine fois.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n serveur</numerusform>
            <numerusform>%n serveurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>« %1 » est une valeur de remplissage, pas la date de la batterie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>« %1 » est dans le futur</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>la date que vous avez saisie</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Pas encore assez de coupures pour conclure (%1 sur les 3 nécessaires, chacune utilisant au moins 5 % de la charge)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>l’an dernier</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>lors de la première de ces coupures</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>À peu près la même autonomie que %1 à charge égale</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Environ %1 % d’autonomie en moins que %2 à charge égale</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Environ %1 % d’autonomie en plus que %2 à charge égale</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Entretien de la batterie</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Installée le</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source> years</source>
        <translation> ans</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Remplacer après</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Trimestriel (janv., avr., juil., oct.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>jour </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Non coché : la date indiquée par l’onduleur (battery.date, sinon battery.mfr.date). « J’ai remplacé la batterie » sur la carte d’état met la date du jour.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Un test rapide de la batterie, si l’onduleur en propose un et que l’utilisateur peut le lancer (instcmds dans upsd.users). Sauté et retenté le lendemain sur batterie, sous 90 % de charge ou moins d’une heure après une coupure. Son temps sur batterie ne déclenche aucune règle et n’est pas annoncé.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Batterie installée le</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Remplacer après (années)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autotest de la batterie</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Remplacez la batterie de %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 La batterie de %1 est bientôt à remplacer</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Sa batterie a été installée le %1 (il y a %2, d’après %3) ; remplacez-la avant le %4. Ensuite, choisissez « J’ai remplacé la batterie » sur sa carte dans la fenêtre d’état.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Échec du test de la batterie sur %1</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. La batterie risque de ne pas tenir la charge pendant une coupure.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Mon téléphone</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Envoyer les alertes par ce canal</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Certificats d’AC supplémentaires</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Seulement pour un serveur ayant sa propre AC (un fichier PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificats d’AC</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Heures calmes : aucun autre événement de</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Envoyer un test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Jeton d’accès (facultatif)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Jeton d’accès</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>jeton d’accès</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Jeton d’application</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>jeton d’application</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Adresse du webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>adresse du webhook</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Corps JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Variables : </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>En-tête du jeton</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valeur de l’en-tête</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>valeur de l’en-tête</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (généralement port 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS dès la connexion (généralement port 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Vide : pas de connexion</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (toujours envoyé)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minimale</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 basse</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 normale</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 haute</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 urgente</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Un arrêt forcé, une batterie critique et un arrêt en cours partent toujours, heures calmes ou non. Une alerte qui ne peut être livrée est conservée (les 500 dernières) et envoyée avec son heure quand le canal répond à nouveau.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Chacune est insérée comme texte JSON et se place donc entre guillemets ; {critical} vaut true ou false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Calme à partir de</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Calme jusqu’à</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Envoi d’un test</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 événement</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>calme %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Livré : </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Canaux d’alerte</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter un canal</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Envoyer un test</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik : canal d’alerte %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Le trousseau n’a pas accepté le secret du canal, « %1 » n’a donc pas été enregistré : %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Supprimer le canal</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Supprimer le canal « %1 » ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Le canal a été supprimé, mais son secret reste dans le trousseau : </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Les événements d’alimentation sont aussi envoyés ici : ntfy, Gotify, tout webhook (Home Assistant, Discord, Slack…) et e-mail. Jetons et mots de passe sont conservés dans le trousseau.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Ses réglages et son secret dans le trousseau sont supprimés, ainsi que les alertes qu’il n’a pas encore livrées.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Canaux d’alerte</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Envoi d’un test</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>charge de la batterie %1 %2 %</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>La charge de la batterie est de %1 %</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>autonomie de la batterie %1 %2 minutes</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>L’autonomie de la batterie est de %1 minutes</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>l’onduleur est sur batterie</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>L’onduleur fonctionne sur batterie</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>l’onduleur signale une batterie faible</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>La batterie de l’onduleur est à un niveau critique</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>charge de l’onduleur %1 %2 %</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>La charge de l’onduleur est de %1 %</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>charge de la batterie %1 %2 % ET autonomie %1 %3 minutes</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Batterie à %1 % avec %2 minutes restantes</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>le serveur de l’onduleur ordonne un arrêt forcé (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Le serveur de l’onduleur a ordonné un arrêt forcé</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Notifier seulement</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Lancer un script</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Arrêter maintenant</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Arrêter après un délai</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>notifier seulement</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>lancer le script</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>arrêter cet %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>arrêter cet %1 après 1 seconde</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>arrêter cet %1 après %2 secondes</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>mettre cet %1 en veille</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 des alimentations de cet %1 est encore sûre</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n des alimentations de cet %1 est encore sûre</numerusform>
            <numerusform>%n des alimentations de cet %1 sont encore sûres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (%2 nécessaires) : pas d’arrêt pour l’instant.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>L’arrêt automatique est désactivé : enregistrez votre travail et arrêtez cet %1 maintenant.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Surveillance par pulsation</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Activer la surveillance par pulsation</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL de pulsation</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Intervalle de pulsation (minutes)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Pas une adresse http ou https : aucune pulsation n’est envoyée</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Envoyer des requêtes HTTP GET périodiques à une URL pour la surveillance (par ex. status.example.com, services de surveillance de disponibilité)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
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
        <translation>Dernière heure</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un an</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min %1, max %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Aucune donnée pour cette période</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Courant rétabli</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Batterie à remplacer</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Arrêt forcé</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Connexion rétablie</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Données périmées</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Données à jour</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Règle déclenchée</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik démarré</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik arrêté</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test de batterie</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Batterie remplacée</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Mesures de ce serveur…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Événements affichés ci-dessous…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Grisé : orange, sur batterie pendant une coupure ; violet, un autotest de la batterie.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Événements &amp;de :</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Tous les serveurs</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Tendance de l’autonomie, dernière année : </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 coupures et tests comparables)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Tendance de l’autonomie : l’historique ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 mesures.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik événements.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’export</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Événements de</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Chaque onduleur lu par UPower est déjà surveillé.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Modifier l’onduleur de cet ordinateur</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Ajouter l’onduleur de cet ordinateur</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Ajouter plutôt un serveur NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Cette version ne peut pas lire UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>Onduleur de cet %1</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, aucun onduleur de cet ordinateur ne peut donc être lu. UPower fait partie du bureau : dès qu’il tourne, l’onduleur apparaît ici.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower ne trouve aucun onduleur. Branchez le câble USB de l’onduleur sur cet ordinateur. Si un pilote NUT tourne ici pour lui, il occupe le périphérique et UPower ne peut pas le lire : ajoutez plutôt le serveur NUT de cet ordinateur (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Les onduleurs que UPower lit sur les ports (USB) de cet %1. Orvik suit celui que vous choisissez même s’il est débranché puis rebranché.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Quand UPower signale une batterie faible alors que l’onduleur est sur batterie, Orvik arrête cet %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Onduleurs</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Ajouter un serveur…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annuler l’arrêt</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Afficher l’état…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l’état</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gérer les serveurs…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Gérer les règles…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>À propos d’Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Visiter le site web…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Annuler l’arrêt (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 fonctionne maintenant sur batterie (%2 % restants)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 fonctionne maintenant sur batterie</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Coupure de courant</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Courant rétabli</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 est de nouveau sur le secteur</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>La batterie de %1 est à un niveau critique : %2 %</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>La batterie de %1 est à un niveau critique</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (environ %n minute restante)</numerusform>
            <numerusform> (environ %n minutes restantes)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Alerte batterie faible</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Remplacement de la batterie nécessaire</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 signale que la batterie doit être remplacée</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Surcharge de l’onduleur</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 est en surcharge – réduisez immédiatement la consommation</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Arrêt forcé</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 a ordonné à tous les ordinateurs de l’onduleur de s’arrêter (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Serveur déconnecté</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Connexion perdue avec le serveur NUT « %1 »</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Serveur reconnecté</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Connexion rétablie avec le serveur NUT « %1 »</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 Onduleur déconnecté</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>L’onduleur « %1 » de cet ordinateur est débranché, ou UPower ne le lit plus</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ Onduleur reconnecté</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>L’onduleur « %1 » de cet ordinateur est branché et de nouveau lu</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Intervalle d’actualisation (secondes)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Intervalle d’actualisation :</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Fréquence de vérification de l’état de l’onduleur (minimum : 5 secondes)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Notifications de changement d’état</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Jouer un son au déclenchement d’une règle</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Être averti quand l’état de l’onduleur change ou qu’une règle se déclenche</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Configurer NUT pour cet onduleur</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>Onduleur :</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Nom dans NUT :</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Permettre aux autres ordinateurs du réseau de lire cet onduleur</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Permettre à Orvik de modifier les réglages de l’onduleur et de lancer ses commandes</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Redémarrer au retour du courant (l’onduleur coupe sa sortie après un arrêt)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Servi par NUT sur cet ordinateur. Orvik surveille %1 sur localhost en tant qu’utilisateur orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT sur cet ordinateur)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT sert l’onduleur, mais son mot de passe n’a pas pu être conservé dans le trousseau : </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT servira cet onduleur sur cet ordinateur : ses commandes et réglages, les autres ordinateurs qu’il alimente, et une mise hors tension propre à la fin d’une coupure. Les fichiers de NUT sont d’abord sauvegardés et remis en place en cas d’échec. Le mot de passe d’un administrateur vous sera demandé une fois.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>À la fin d’un arrêt sur batterie, NUT demande à l’onduleur de couper sa sortie ; au retour du courant, l’onduleur la rétablit et l’ordinateur démarre si l’option « Restore on AC power loss » de son micrologiciel vaut « Power On ».</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Sur cet ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annuler l’arrêt</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Cet %1 s’arrête dans %2 (règle « %3 »).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>le trousseau du système (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>qu’un trousseau Secret Service tourne et est déverrouillé</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>trousseau</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Script introuvable : %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Impossible de lancer le script : %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Le script a échoué avec le code %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik : erreur</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Contrôle de l’alimentation du système</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik peut arrêter cet ordinateur</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>L’essayer : vous demande avant que quoi que ce soit ne s’arrête.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Demande au système de s’éteindre ou de se mettre en veille, comme le fait le menu du bureau. Détails : via %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Tester l’arrêt</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Cet onduleur alimente cet %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Alimentations qu’il alimente :</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Combien d’alimentations de cet %1 l’onduleur alimente. Un %1 à deux alimentations sur deux onduleurs : 1 pour chaque onduleur.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Alimentations que cet onduleur alimente</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>se connecter en tant que NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>le mot de passe, lu sur la première ligne de FILE ou sur l’entrée standard</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>afficher de nouveau l’état après chaque interrogation, jusqu’à interruption</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>faire un LOGIN sur l’onduleur en tant qu’ordinateur alimenté ; afficher NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS : required, when-offered (par défaut, comme dans Orvik) ou off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>faire aussi confiance à l’autorité de certification de FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>ne faire confiance qu’au certificat ayant cette empreinte SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>lister les commandes immédiates et les réglages modifiables de l’onduleur</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>lancer une commande immédiate et afficher son résultat</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>définir une variable modifiable et afficher le résultat</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>au lieu d’un serveur, lister les onduleurs vus par UPower sur cet ordinateur,
ou en afficher un (par son numéro de série ou son chemin natif) comme état JSON ;
avec --watch, à chaque changement</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Demande à un serveur NUT ce qu’Orvik verrait : sans onduleur, sa table des onduleurs ; avec un
onduleur, son état sur une ligne de JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Code de sortie : 0 succès, 1 erreur ou refus, 2 mauvaise utilisation. Voir orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Notifications push</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Activer les notifications push</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID de groupe ou d’appareil</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Saisissez un ID de groupe ou d’appareil – l’API gère les deux automatiquement</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Champs facultatifs</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL de l’icône (facultatif)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Type de groupe (facultatif)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Notifications d’événements</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Notifier une coupure de courant</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Notifier le retour du courant</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Notifier une batterie faible</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Notifier une déconnexion du serveur</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Notifier une reconnexion du serveur</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Notifier un arrêt forcé</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Envoyer une notification de test</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>À propos de Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex est un service simple de notifications push.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Télécharger sur l’App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Documentation de l’API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Notification de test d’Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Notification de test envoyée !</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Échec : </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL de l’icône : icône personnalisée des notifications
Type de groupe : identifiant de fil/groupe pour organiser les notifications</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Vos notifications push fonctionnent ! Vous recevrez des alertes quand l’état de votre onduleur changera.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Envoi de la notification de test</translation>
    </message>
    <message>
        <source>token</source>
        <translation>jeton</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ Fonction avancée : les scripts s’exécutent avec vos droits d’utilisateur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configurer sudo sans mot de passe pour l’arrêt d’urgence :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Ouvrez un terminal et lancez :</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Ajoutez cette ligne à la fin (remplacez &apos;yourusername&apos;) :</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Enregistrez et quittez (Ctrl+O, Entrée, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Exemple de script pour un arrêt brutal d’urgence :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Ajouter une règle</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Choisir un script</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Scripts (*.sh *.bash);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Informations sur la règle</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>p. ex. Arrêt d’urgence</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Nom de la règle</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Choisir un serveur</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Type de condition</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomie</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>La condition doit rester vraie pendant la durée de maintien avant le déclenchement</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Choisissez un script</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Chemin du script</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Ceci arrêtera votre %1 au déclenchement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Afficher une notification</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Laisser vide pour le message par défaut</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Message personnalisé</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Aperçu de la règle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Pour lancer des commandes nécessitant des droits d’administrateur, utilisez sudo dans votre script. Vous pouvez configurer sudo sans mot de passe pour certaines commandes dans /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Attention : un arrêt brutal peut entraîner une perte de données ou une corruption de fichiers. À n’utiliser qu’en cas d’urgence lors d’une coupure de courant. Testez votre script avant de vous y fier !</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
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
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Choisissez un serveur</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Saisissez un nombre décimal fini (comme 20 ou 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Saisissez un nombre entier de secondes</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Le délai ne peut pas être négatif</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Choisissez un script</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>La durée de maintien ne peut pas être négative</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>L’onduleur n’indique pas sa charge</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>L’onduleur n’indique pas la charge de la batterie</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>L’onduleur n’indique pas l’autonomie de la batterie</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (la règle est désactivée)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>SE DÉCLENCHERAIT</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Ne se déclencherait pas</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Si %1 pendant %2 secondes sur %3, alors %4, avec une notification</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Si %1 pendant %2 secondes sur %3, alors %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Si %1 pendant %2 secondes, alors %3, avec une notification</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Si %1 pendant %2 secondes, alors %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Aucune donnée de %1 – le serveur est peut-être déconnecté</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>État de l’onduleur : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Charge actuelle : %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Niveau de charge actuel : %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Autonomie actuelle : %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>autonomie</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>L’onduleur n’indique pas : %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Charge : %1, autonomie : %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Règles d’arrêt</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Ajouter une règle…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Aucun serveur</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Ajoutez d’abord un serveur avant de créer des règles</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Aucune règle</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Ajoutez une règle d’arrêt pour automatiser des actions selon l’état de l’onduleur</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Règles non attribuées</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>maintien %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notifier</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Dernière : </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Tester la règle avec les données actuelles de l’onduleur</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Désactiver cette règle</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Activer cette règle</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Supprimer cette règle</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Ajouter un serveur</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Modifier le serveur</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Activer la surveillance</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>AC du système seulement</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Fichier d’AC</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certificat d’AC</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificats PEM (*.pem *.crt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>De confiance</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Se connecter sans chiffrement</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Faire confiance au nouveau certificat</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informations sur le serveur</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>p. ex. Onduleur du bureau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Onduleur actuel</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Le nom de l’onduleur est en lecture seule. Cliquez sur « Tester la connexion » pour le changer.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Choisir l’onduleur</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Le nom entre [crochets] est l’identifiant de l’appareil utilisé par NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Connexion (obligatoire)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Connexion (facultative)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Nécessaire seulement si votre serveur NUT demande une connexion.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: choisissez-en un ci-dessus.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Erreur du trousseau</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik se connecte à l’onduleur pour que son serveur attende cet %1 avant de couper le courant, et l’arrête quand l’onduleur est critique. Il faut pour cela un utilisateur et un mot de passe du serveur.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Si proposé : TLS dès que le serveur l’offre, vérifié. Obligatoire : jamais de connexion sans TLS. Désactivé : en clair, comme NUT l’a toujours fait.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Détection de l’onduleur nécessaire
Cliquez sur « Tester la connexion » ci-dessus pour trouver les onduleurs disponibles sur votre serveur</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Vous devez tester la connexion pour détecter et choisir automatiquement votre onduleur. La saisie manuelle est désactivée pour éviter les fautes de frappe.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Pour changer d’onduleur, cliquez sur « Tester la connexion » pour trouver les appareils disponibles</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Choisissez l’onduleur à surveiller. Le nom entre [crochets] est l’identifiant réel de l’appareil.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Un onduleur qui alimente cet %1 a besoin d’un utilisateur de son serveur NUT autorisé à se connecter en tant que moniteur (« upsmon » dans le upsd.users du serveur).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Seulement le certificat avec le SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Les identifiants sont conservés en sécurité dans %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Test de la connexion</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Oublier le certificat de confiance</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>p. ex. 192.168.1.100 ou ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Arrêt forcé</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Cet %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Non chiffré</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Chiffrement disponible : modifiez pour l’activer</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Périmé</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mis à jour : </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>1 onduleur trouvé</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Connecté, mais aucun onduleur trouvé</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Échec de la connexion : </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Numéro de port non valide</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Chiffré : %1, certificat %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>approuvé par son empreinte</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>vérifié par une AC</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Non chiffré : le serveur ne propose pas TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Sujet : %1
Émetteur : %2
Valide : du %3 au %4
SHA-256 : %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Impossible d’enregistrer les identifiants dans %1. Vérifiez %2.

Erreur : </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Un pilote NUT a pris cet onduleur à UPower : le serveur NUT de cet %1 le sert sous le nom « %2 ».</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Non connecté : Orvik peut surveiller l’onduleur, mais son serveur n’attendra pas cet %1 avant de couper le courant.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Le serveur a refusé la connexion de « %1 » (réponse : %2) : le nom d’utilisateur ou le mot de passe est faux, ou l’utilisateur ne peut pas se connecter en tant que moniteur (« upsmon » dans le upsd.users du serveur).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Tant que ce n’est pas permis, le serveur n’attendra pas cet %1 avant de couper le courant.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Connecté en tant que « %1 » : le serveur compte cet %2 parmi ceux que l’onduleur alimente. Le droit de modifier les réglages ou de lancer des commandes apparaîtra au premier essai.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>%n onduleur trouvé</numerusform>
            <numerusform>%n onduleurs trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Ajouter les %n onduleurs</numerusform>
            <numerusform>Ajouter les %n onduleurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Ajouter %n onduleur</numerusform>
            <numerusform>Ajouter %n onduleurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 onduleur</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, tous désactivés</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 sur %2 activés</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nouvel onduleur sur %1 : %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nouvel onduleur sur %1 : %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n onduleur</numerusform>
            <numerusform>%n onduleurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurer NUT pour cet onduleur…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Redémarrer le pilote NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Supprimer cette configuration NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Remettre les fichiers de NUT dans leur état d’avant la configuration d’Orvik, et arrêter ce qu’elle a lancé</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Supprimer la configuration NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Supprimer la configuration NUT d’Orvik de cet ordinateur ?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Arrêter aussi de surveiller « %1 » (ses règles et son historique disparaissent)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Supprimer la configuration</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>La configuration NUT d’Orvik est supprimée.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>La configuration NUT d’Orvik n’a pas été supprimée.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Redémarrer le pilote NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT sert de nouveau %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Le pilote NUT de %1 n’est pas revenu.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Servir cet onduleur avec NUT sur cet ordinateur : ses commandes et réglages, les autres ordinateurs qu’il alimente ; ses règles et son historique restent</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Rendre l’onduleur au pilote NUT et redémarrer le pilote et upsd (la solution aux données périmées et à un pilote qui ne peut pas ouvrir l’onduleur)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Les fichiers de NUT reviennent à leur état d’avant la dernière configuration d’Orvik, et les services NUT qu’elle a lancés sont arrêtés. Le mot de passe d’un administrateur vous sera demandé.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Serveurs NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Ajouter un serveur…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurer NUT pour cet onduleur…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Ajouter l’onduleur de cet ordinateur…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Aucun serveur</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Commencer à surveiller chaque onduleur de %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Arrêter de surveiller chaque onduleur de %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Supprimer les fiches de chaque onduleur de %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Supprimer tous les onduleurs</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Supprimer tous les onduleurs de %1 ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Alimente cet %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Le serveur n’attendra pas cet %1 avant de couper le courant.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Détails : </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Passer au serveur NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Désactiver la surveillance de ce serveur</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Activer la surveillance de ce serveur</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Modifier la configuration du serveur</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Supprimer ce serveur</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Commandes de l’onduleur : commandes et réglages</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Ajoutez un serveur NUT, ou l’onduleur branché sur cet %1, pour commencer la surveillance</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Les %1 fiches de %2 sont supprimées, avec leurs règles d’arrêt et leur historique. Le serveur lui-même n’est pas modifié.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Surveiller désormais cet onduleur via le serveur NUT ; ses règles et son historique restent</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik : %1 ne s’est pas relancée</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik : </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik : arrêt programmé</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Votre %1 s’arrêtera dans %2 secondes. Cliquez pour annuler.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik : arrêt annulé</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>L’arrêt programmé par la règle « %1 » a été annulé. Cet %2 reste allumé.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik arrête cet %1 maintenant, avant que l’onduleur ne soit à bout.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Test d’arrêt</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Ceci va tester l’arrêt au moyen de %1.

✅ Prêt pour les arrêts automatiques

Voulez-vous effectuer un véritable arrêt maintenant ?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Elle s’est exécutée à %1. Elle s’exécutera de nouveau quand sa condition aura cessé (par exemple au retour du courant), ou %2 minutes après son exécution.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annuler l’arrêt</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Règles d’arrêt</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Arrêter quand l’onduleur est critique ou que son serveur l’ordonne</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Alimentations qui doivent rester sûres :</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Configurer les règles d’arrêt</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Pour un onduleur qui alimente cet %1 : sur batterie avec une batterie faible, ou un arrêt forcé (FSD) ordonné par son serveur. Désactivé : vous êtes seulement averti.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Un %1 à deux alimentations sur deux onduleurs fonctionne sur l’un ou l’autre : avec 1 ici, un seul onduleur critique est seulement signalé, et deux critiques l’arrêtent. Chaque onduleur indique combien d’alimentations il alimente dans les réglages de son serveur.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Configurer l’arrêt automatique de l’%1 selon le niveau de batterie, l’autonomie ou l’état de l’onduleur</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Créez des règles pour arrêter, mettre en veille ou lancer des scripts automatiquement quand la batterie atteint un niveau critique.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Alimentations qui doivent rester sûres</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Arrêter maintenant</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomie</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Puissance active</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Puissance apparente</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Informations sur la batterie</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Fabriquée</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Dernier autotest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Arrêt forcé</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Remplacer la batterie</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Décharge</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Dérivation</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Abaissement</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Chiffré (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Non chiffré</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Âge de la batterie inconnu : saisissez le jour de son installation dans les réglages du serveur</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Batterie de %1 (%2) ; à remplacer avant le %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>À remplacer bientôt</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Remplacez la batterie</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mis à jour : </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Périmé</translation>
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
        <translation>Charge, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Charge de l’onduleur, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>L’onduleur signale %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>J’ai remplacé la batterie</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Commandes…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gérer les serveurs…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Ajouter un serveur…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Aucun onduleur configuré</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Ajoutez le serveur NUT de votre onduleur pour voir son état ici</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Aucune surveillance active</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Aucun serveur activé n’a encore répondu</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Arrêter la surveillance</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Démarrer la surveillance</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Cet %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>arrêt forcé</translation>
    </message>
    <message>
        <source>online</source>
        <translation>sur secteur</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>sur batterie</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>en dérivation</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>sortie coupée</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>en charge</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>en décharge</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>batterie faible</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>batterie haute</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>batterie à remplacer</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>en surcharge</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>abaisse une tension d’entrée élevée</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>élève une tension d’entrée basse</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>calibrage</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>autotest en cours</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarme</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>en attente de données</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Batterie : </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Charge : </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Entrée : </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Sortie : </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Temp. batterie : </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Aucun onduleur configuré</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Aucun onduleur connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mis à jour : </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Aucun serveur configuré</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (hors ligne)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (connecté)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Autonomie : </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modèle : </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Fabricant : </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Remplacement de la batterie nécessaire</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ Onduleur en surcharge</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Commandes…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Icône de la %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Utiliser comme icône de la %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Sur secteur - l’onduleur fonctionne sur le secteur</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Sur batterie - l’onduleur fonctionne sur batterie</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Batterie faible - batterie à un niveau critique</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Déconnecté - aucun onduleur connecté</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Les icônes prennent la couleur de votre panneau (s’adaptent aux modes clair et sombre)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Légende des icônes de la %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower ne tourne pas</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower n’a pas répondu : %1</translation>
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
        <translation>Pour l’onduleur branché sur cet ordinateur (UPower) : Orvik arrête l’ordinateur (si l’interrupteur ci-dessus est activé) quand UPower signale une batterie faible sur batterie. Les réglages propres à UPower (%1) n’ont pas pu être lus ; Orvik ne les modifie jamais.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Pour l’onduleur branché sur cet ordinateur (UPower) : Orvik arrête l’ordinateur en premier (si l’interrupteur ci-dessus est activé), quand UPower signale une batterie faible (à %1) sur batterie. L’action propre à UPower, %2, ne viendrait qu’à %3 (%4 ; Orvik ne la modifie jamais).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Alarme sonore</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test de batterie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Nom NUT : </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Ajouter des identifiants…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Impossible de lire les commandes : </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>%1 %2 de plus ne sont pas affichés : seuls les %3 premiers le sont.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Les descriptions au-delà des %1 premiers Ko sont omises.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Désactivé : aucun nom d’utilisateur ni mot de passe n’est défini pour ce serveur.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>L’onduleur ne propose aucune commande.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>L’onduleur n’a aucun réglage modifiable.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 sur %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Lancer…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Non envoyé : %1 attend %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Couper le courant ?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Lancer %1 sur l’onduleur %2 de %3 ?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Tout ce qui est branché sur l’onduleur %1 perd le courant, cet ordinateur aussi s’il en fait partie.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Couper le courant</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Échec : </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; l’onduleur signale : </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Désactivé : </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Les commandes et réglages demandent le nom d’utilisateur et le mot de passe d’un utilisateur ayant les droits dans upsd.users ; ce serveur n’en a aucun.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 commandes et %2 réglages. Un « OK » du serveur signifie seulement qu’il a transmis la demande ; chaque résultat ci-dessous est ce que le pilote de l’onduleur a signalé.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Lancer %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Appliquer %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>commandes</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>réglages</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Surveille des onduleurs via des serveurs NUT, les affiche dans la zone de notification et applique vos règles d’arrêt en cas de coupure de courant.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Surveiller sans zone de notification ni fenêtres (aucun écran nécessaire).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Afficher le rapport de diagnostic (réglages, serveurs, un test de connexion de chaque serveur activé ; sans mots de passe) puis quitter.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Avec --report : y garder le nom de cet ordinateur et les noms d’utilisateur des serveurs.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Afficher ce que contient l’historique de SERVER (son nom ou son ID) : mesures par minute et par heure et ses coupures, ou avec --events son journal d’événements ; puis quitter.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Avec --history : jusqu’où remonter, par exemple 90m, 24h (par défaut), 7d ou 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Avec --history : du CSV au lieu d’un tableau.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Avec --history : le journal d’événements au lieu des mesures.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Avec --history : l’âge de la batterie et sa date de remplacement, ses derniers autotests et la tendance de l’autonomie sur la dernière année.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Envoyer une alerte de test par chaque canal d’alerte activé, afficher la réponse de chaque serveur, puis quitter (1 en cas d’échec).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Utilisation : </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Argument inattendu : </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Ou ajoutez plusieurs onduleurs de ce serveur à la fois :</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Ajouter tous les onduleurs</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Chaque onduleur coché devient une fiche avec l’adresse, le chiffrement et la connexion de ce serveur (un seul élément de trousseau pour tous). Seul l’onduleur choisi ci-dessus alimente cet %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>Onduleurs à ajouter</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Masquer le %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher le %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Règles d’arrêt</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – État</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Historique</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Réglages</translation>
    </message>
</context>
</TS>
