<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Cliente de Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Hecho con</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>por los desarrolladores de Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>por los creadores de</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Vigile el estado de su SAI, configure reglas de apagado y reciba notificaciones cuando ocurran eventos de alimentación.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilación %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Restablecer todos los ajustes</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Olvidar todos los datos de Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Envío del registro de depuración</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Informe de diagnóstico</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Omitir el nombre de este equipo y los nombres de usuario de los servidores</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Su dirección de correo</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>¿Qué problema tiene?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Describa el problema que tiene</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Enviar registro de depuración</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Guardar informe…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Guardar el mismo informe en un archivo, para adjuntarlo a un informe de error</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Recopilando información de depuración…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Enviando al servidor…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Falló el envío: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Informe guardado en </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ No se pudo guardar el informe: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Se restablecerán todos los ajustes a sus valores predeterminados. Sus servidores y reglas no cambiarán.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Ajustes, servidores, reglas, historial, las contraseñas de los servidores en el llavero y la entrada de inicio: todo, antes de salir.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Un informe para ayudar a encontrar un problema: la versión de Orvik, sus ajustes, sus servidores y reglas (sin contraseñas), lo que responde ahora cada servidor y las últimas líneas del registro.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Enviando el registro de depuración</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>Falta %1</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 debe ser una dirección http:// o https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 no debe contener usuario ni contraseña: ponga el token en su campo</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>El canal necesita un nombre</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>La dirección del servidor</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>El tema debe tener de 1 a 64 letras, dígitos, «-» o «_»</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify necesita el token de la aplicación</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>La dirección del webhook</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>El método debe ser POST, PUT o PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>El nombre de la cabecera solo puede contener letras, dígitos y «-»</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Indique la cabecera que lleva el token (por ejemplo Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>El token debe ser una sola línea</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Falta el servidor SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>El remitente debe ser una sola dirección, como ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Indique al menos un destinatario</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>«%1» no es una dirección de correo</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Falta la contraseña de %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>El nombre de usuario debe ser una sola línea</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Corte de corriente</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Corriente restablecida</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Batería crítica</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Hay que sustituir la batería</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Apagado forzado</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Apagado en curso</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Servidor desconectado</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Servidor reconectado</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Se ejecutó una regla</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik iniciado</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik detenido</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>El historial está desactivado</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Los ajustes no están guardados</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Controles del SAI: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Acerca de Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Olvidar todos los datos de Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>¿Olvidar todo lo que Orvik guarda en este equipo y salir?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Carpeta de datos de Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 servidor</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Olvidar y salir</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>llavero: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>entrada de inicio: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Vigila su SAI a través de servidores NUT y apaga este equipo de forma limpia cuando falla la corriente.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Esto se borra y no se puede recuperar:
• sus ajustes, servidores y reglas, y el historial de sus SAI, en %1
• las contraseñas de sus servidores en el llavero (%2)
• la entrada que inicia Orvik al iniciar sesión, %3

Orvik seguirá instalado: la próxima vez empezará de cero.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n servidor</numerusform>
            <numerusform>%n servidores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>«%1» es un valor de relleno, no la fecha de la batería</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>«%1» está en el futuro</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>la fecha que introdujo</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Aún no hay cortes suficientes para saberlo (%1 de los 3 necesarios, cada uno usando al menos el 5 % de la carga)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>hace un año</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>en el primero de estos cortes</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Más o menos la misma autonomía que %1 con la misma carga</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Alrededor de un %1 % menos de autonomía que %2 con la misma carga</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Alrededor de un %1 % más de autonomía que %2 con la misma carga</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Cuidado de la batería</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Instalada el</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source> years</source>
        <translation> años</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Sustituir tras</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Trimestral (ene., abr., jul., oct.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>día </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Sin marcar: la fecha que indica el SAI (battery.date, si no battery.mfr.date). «He sustituido la batería» en la tarjeta de estado pone la fecha de hoy.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Una prueba rápida de la batería, cuando el SAI la ofrece y el usuario puede ejecutarla (instcmds en upsd.users). Se omite y se reintenta al día siguiente si está en batería, por debajo del 90 % de carga o a menos de una hora de un corte. Su tiempo en batería no dispara ninguna regla ni se anuncia.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Batería instalada el</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Sustituir tras (años)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autoprueba de la batería</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Sustituya la batería de %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Pronto habrá que sustituir la batería de %1</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Su batería se instaló el %1 (hace %2, según %3); sustitúyala antes del %4. Después, elija «He sustituido la batería» en su tarjeta de la ventana de estado.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Falló la prueba de la batería en %1</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Puede que la batería no aguante la carga durante un corte.</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Mi teléfono</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Enviar alertas por este canal</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Certificados de CA adicionales</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Solo para un servidor con su propia CA (un archivo PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificados de CA</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Horas de silencio: ningún otro evento desde</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Enviar prueba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Token de acceso (opcional)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Token de acceso</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>token de acceso</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Token de aplicación</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>token de aplicación</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Dirección del webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>dirección del webhook</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Cuerpo JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Marcadores: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Cabecera del token</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor de la cabecera</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>valor de la cabecera</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (normalmente puerto 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS al conectar (normalmente puerto 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Vacío: sin inicio de sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (siempre se envía)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 mínima</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 baja</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 normal</translation>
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
        <translation>Un apagado forzado, una batería crítica y un apagado en curso se envían siempre, haya horas de silencio o no. Una alerta que no se puede entregar se guarda (las últimas 500) y se envía con su hora cuando el canal vuelve a responder.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Cada uno se inserta como texto JSON, así que va entre comillas; {critical} es true o false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silencio desde</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Silencio hasta</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Enviando una prueba</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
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
        <translation>silencio %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Entregado: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Canales de alerta</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Enviar prueba</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: canal de alerta %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ El llavero no aceptó el secreto del canal, así que «%1» no se guardó: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Quitar canal</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>¿Quitar el canal «%1»?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ El canal se quitó, pero su secreto sigue en el llavero: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Los eventos de alimentación también van a estos: ntfy, Gotify, cualquier webhook (Home Assistant, Discord, Slack…) y correo. Los tokens y contraseñas se guardan en el llavero.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Se borran sus ajustes y su secreto del llavero, y también las alertas que aún no ha entregado.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Canales de alerta</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Enviando una prueba</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>carga de la batería %1 %2 %</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>La carga de la batería es del %1 %</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>autonomía de la batería %1 %2 minutos</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>La autonomía de la batería es de %1 minutos</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>el SAI está en batería</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>El SAI funciona con batería</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>el SAI indica batería baja</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>La batería del SAI está en nivel crítico</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>carga del SAI %1 %2 %</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>La carga del SAI es del %1 %</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>carga de la batería %1 %2 % Y autonomía %1 %3 minutos</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Batería al %1 % con %2 minutos restantes</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>el servidor del SAI ordena un apagado forzado (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>El servidor del SAI ordenó un apagado forzado</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Solo notificar</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Ejecutar un script</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Apagar ahora</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Apagar tras un retardo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>solo notificar</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>ejecutar el script</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>apagar este %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>apagar este %1 tras 1 segundo</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>apagar este %1 tras %2 segundos</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>suspender este %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 de las fuentes de alimentación de este %1 sigue a salvo</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n de las fuentes de alimentación de este %1 sigue a salvo</numerusform>
            <numerusform>%n de las fuentes de alimentación de este %1 siguen a salvo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (se necesitan %2): por ahora no se apaga.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>El apagado automático está desactivado: guarde su trabajo y apague ahora este %1.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Monitorización por latido</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Activar la monitorización por latido</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL del latido</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Intervalo del latido (minutos)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ No es una dirección http o https: no se envía ningún latido</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Enviar peticiones HTTP GET periódicas a una URL para monitorizar el estado (p. ej., status.example.com, servicios de monitorización de disponibilidad)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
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
        <translation>Última hora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (mín. %1, máx. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>No hay datos de este periodo</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>En batería</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Corriente restablecida</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Sustituir batería</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Apagado forzado</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Conexión restablecida</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Datos obsoletos</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Datos actualizados</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Regla disparada</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik iniciado</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik detenido</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Batería sustituida</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Lecturas de este servidor…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Eventos mostrados abajo…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Sombreado: naranja, en batería durante un corte; morado, una autoprueba de la batería.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Eventos &amp;de:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Todos los servidores</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Tendencia de la autonomía, último año: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 cortes y pruebas comparables)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Tendencia de la autonomía: no se puede leer el historial (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 lecturas.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik eventos.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falló la exportación</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Eventos de</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>SAI</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>no presente</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Todos los SAI que lee UPower ya se vigilan.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Editar el SAI de este equipo</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Añadir el SAI de este equipo</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Añadir un servidor NUT en su lugar…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Esta compilación no puede leer UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>SAI de este %1</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, así que no se puede leer ningún SAI de este equipo. UPower viene con el escritorio: en cuanto funcione, el SAI aparecerá aquí.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower no encuentra ningún SAI. Conecte el cable USB del SAI a este equipo. Si aquí funciona un controlador NUT para él, el controlador ocupa el dispositivo y UPower no puede leerlo: añada en su lugar el servidor NUT de este equipo (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Los SAI que UPower lee en los puertos propios (USB) de este %1. Orvik sigue al que elija aunque se desconecte y se vuelva a conectar.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Cuando UPower avisa de batería baja mientras el SAI está en batería, Orvik apaga este %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Dispositivos SAI</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Añadir servidor…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar apagado</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Mostrar estado…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gestionar servidores…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Gestionar reglas…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Acerca de Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Visitar el sitio web…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Cancelar apagado (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 funciona ahora con batería (queda un %2 %)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 funciona ahora con batería</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Corte de corriente</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Corriente restablecida</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 vuelve a funcionar con la red eléctrica</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>La batería de %1 está en nivel crítico: %2 %</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>La batería de %1 está en nivel crítico</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (queda aproximadamente %n minuto)</numerusform>
            <numerusform> (quedan aproximadamente %n minutos)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Aviso de batería baja</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Hay que sustituir la batería</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 indica que hay que sustituir la batería</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Sobrecarga del SAI</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 está sobrecargado: reduzca el consumo de inmediato</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Apagado forzado</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 ordenó apagarse a todos los equipos del SAI (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Servidor desconectado</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Se perdió la conexión con el servidor NUT «%1»</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Servidor reconectado</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Se restableció la conexión con el servidor NUT «%1»</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 SAI desconectado</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>El SAI «%1» de este equipo está desenchufado o UPower ya no lo lee</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ SAI reconectado</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>El SAI «%1» de este equipo está enchufado y se vuelve a leer</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Intervalo de actualización (segundos)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Intervalo de actualización:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Con qué frecuencia comprobar el estado del SAI (mínimo: 5 segundos)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Notificaciones de cambio de estado</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Reproducir sonido al dispararse una regla</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Recibir avisos cuando cambie el estado del SAI o se disparen reglas</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Configurar NUT para este SAI</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>SAI:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Nombre en NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Permitir que otros equipos de la red lean este SAI</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Permitir que Orvik cambie los ajustes del SAI y ejecute sus comandos</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Volver a arrancar cuando vuelva la corriente (el SAI apaga su salida tras un apagado)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Servido por NUT en este equipo. Orvik vigila %1 en localhost como usuario orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>SAI</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT en este equipo)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT sirve el SAI, pero su contraseña no se pudo guardar en el llavero: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT servirá este SAI en este equipo: sus comandos y ajustes, los demás equipos que alimenta y un apagado limpio al final de un corte. Primero se hace copia de los archivos de NUT y se restauran si algo falla. Se le pedirá una vez la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Al final de un apagado en batería, NUT indica al SAI que apague su salida; cuando vuelve la corriente, el SAI la enciende de nuevo y el equipo arranca si en su firmware «Restore on AC power loss» está en «Power On».</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>En este equipo: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar apagado</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Este %1 se apaga en %2 (regla «%3»).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>equipo</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>el llavero del sistema (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>que un llavero Secret Service esté en marcha y desbloqueado</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>llavero</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>No se encontró el script: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>No se pudo ejecutar el script: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>El script falló con el código %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: error</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Control de energía del sistema</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik puede apagar este equipo</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Probarlo: le pregunta antes de que nada se apague.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Pide al sistema que se apague o suspenda, como hace el menú del escritorio. Detalles: mediante %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Probar apagado</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Este SAI alimenta este %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Fuentes de alimentación que alimenta:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Cuántas fuentes de alimentación de este %1 alimenta el SAI. Un %1 con dos fuentes en dos SAI: 1 para cada SAI.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Fuentes de alimentación que alimenta este SAI</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>iniciar sesión como NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>la contraseña, de la primera línea de FILE o de la entrada estándar</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>volver a mostrar el estado tras cada sondeo, hasta que se interrumpa</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>hacer LOGIN en el SAI como un equipo al que alimenta; mostrar NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (predeterminado, como en Orvik) u off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>confiar también en la autoridad de certificación de FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>confiar solo en el certificado con esta huella SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>listar los comandos inmediatos y los ajustes modificables del SAI</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>ejecutar un comando inmediato y mostrar su resultado</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>establecer una variable modificable y mostrar el resultado</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>en lugar de un servidor, listar los SAI que UPower ve en este equipo,
o mostrar uno (por su número de serie o ruta nativa) como estado JSON;
con --watch, de nuevo con cada cambio</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Pregunta a un servidor NUT lo que vería Orvik: sin SAI, su tabla de SAI; con uno, el estado
del SAI como una línea de JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Estado de salida: 0 éxito, 1 error o rechazo, 2 uso incorrecto. Véase orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Notificaciones push</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Activar notificaciones push</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID de grupo o ID de dispositivo</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Introduzca un ID de grupo o de dispositivo: la API maneja ambos automáticamente</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Campos opcionales</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL del icono (opcional)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Tipo de grupo (opcional)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Notificaciones de eventos</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Notificar cortes de corriente</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Notificar el regreso de la corriente</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Notificar batería baja</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Notificar desconexión del servidor</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Notificar reconexión del servidor</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Notificar apagado forzado</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Enviar notificación de prueba</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Acerca de Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex es un servicio sencillo de notificaciones push.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Descargar en App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Documentación de la API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Notificación de prueba de Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ ¡Notificación de prueba enviada!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Falló: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL del icono: icono propio para las notificaciones
Tipo de grupo: identificador de hilo/grupo para organizar las notificaciones</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>¡Sus notificaciones push funcionan! Recibirá alertas cuando cambie el estado de su SAI.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Enviando notificación de prueba</translation>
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
        <translation>&lt;b&gt;⚠️ Función avanzada: los scripts se ejecutan con sus permisos de usuario&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configurar sudo sin contraseña para el apagado de emergencia:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Abra un terminal y ejecute:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Añada esta línea al final (sustituya &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Guarde y salga (Ctrl+O, Intro, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Script de ejemplo para un apagado brusco de emergencia:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Añadir regla</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Elegir un script</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Scripts (*.sh *.bash);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Información de la regla</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>p. ej., Apagado de emergencia</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Nombre de la regla</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Seleccionar servidor</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Tipo de condición</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomía</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>La condición debe mantenerse durante el tiempo de espera antes de dispararse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Elija un script</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Ruta del script</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Esto apagará su %1 al dispararse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Mostrar notificación</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Dejar en blanco para el mensaje predeterminado</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Mensaje personalizado</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Vista previa de la regla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Para ejecutar comandos que requieren privilegios de administrador, use sudo en su script. Puede configurar sudo sin contraseña para comandos concretos en /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Aviso: un apagado brusco puede causar pérdida de datos o archivos dañados. Úselo solo en emergencias durante un corte de corriente. ¡Pruebe su script antes de confiar en él!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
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
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Seleccione un servidor</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Introduzca un número decimal finito (como 20 o 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Introduzca un número entero de segundos</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>El retardo no puede ser negativo</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Elija un script</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>El tiempo de espera no puede ser negativo</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>El SAI no informa de la carga</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>El SAI no informa de la carga de la batería</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>El SAI no informa de la autonomía de la batería</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (la regla está desactivada)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>SE DISPARARÍA</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>No se dispararía</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Si %1 durante %2 segundos en %3, entonces %4, con una notificación</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Si %1 durante %2 segundos en %3, entonces %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Si %1 durante %2 segundos, entonces %3, con una notificación</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Si %1 durante %2 segundos, entonces %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>No hay datos de %1: puede que el servidor esté desconectado</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Estado del SAI: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Carga actual: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Nivel de carga actual: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Autonomía actual: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>autonomía</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>El SAI no informa de: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Carga: %1, autonomía: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reglas de apagado</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Añadir regla…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>No hay servidores</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Añada primero un servidor antes de crear reglas</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>No hay reglas</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Añada una regla de apagado para automatizar acciones según el estado del SAI</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Reglas sin asignar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>espera %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notificar</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Última: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Probar la regla con los datos actuales del SAI</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Desactivar esta regla</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Activar esta regla</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Eliminar esta regla</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Editar servidor</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Activar monitorización</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Prueba de conexión</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Solo CA del sistema</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Archivo de CA</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certificado de CA</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificados PEM (*.pem *.crt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>De confianza</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Conectar sin cifrado</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Confiar en el certificado nuevo</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Confiar en este certificado</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>p. ej., SAI de la oficina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Dispositivo SAI</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Dispositivo SAI actual</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>El nombre del SAI es de solo lectura. Pulse «Probar conexión» para cambiarlo.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Seleccionar dispositivo SAI</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>El nombre entre [corchetes] es el identificador del dispositivo que usa NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Inicio de sesión (obligatorio)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Inicio de sesión (opcional)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Solo hace falta si su servidor NUT pide iniciar sesión.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: elija uno arriba.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Error del llavero</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik inicia sesión en el SAI para que su servidor espere a este %1 antes de cortar la corriente, y lo apaga cuando el SAI está en estado crítico. Para ello necesita un usuario y una contraseña del servidor.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Cuando se ofrezca: TLS siempre que el servidor lo tenga, verificado. Obligatorio: nunca conectar sin TLS. Desactivado: en claro, como NUT ha hablado siempre.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Hay que detectar el dispositivo SAI
Pulse «Probar conexión» arriba para encontrar los dispositivos SAI disponibles en su servidor</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Debe probar la conexión para detectar y seleccionar automáticamente su dispositivo SAI. La entrada manual está desactivada para evitar errores.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Para cambiar el dispositivo SAI, pulse «Probar conexión» para encontrar los dispositivos disponibles</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Seleccione el dispositivo SAI que vigilar. El nombre entre [corchetes] es el identificador real del dispositivo.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Un SAI que alimenta este %1 necesita un usuario de su servidor NUT que pueda iniciar sesión como monitor («upsmon» en el upsd.users del servidor).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Solo el certificado con SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Las credenciales se guardan de forma segura en %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Probando la conexión</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Olvidar el certificado de confianza</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>p. ej., 192.168.1.100 o ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Apagado forzado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>En batería</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Este %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Sin cifrar</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Cifrado disponible: edite para activarlo</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Obsoleto</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Actualizado: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Se encontró 1 SAI</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Conectado, pero no se encontraron dispositivos SAI</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Falló la conexión: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Número de puerto no válido</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Cifrado: %1, certificado %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>de confianza por su huella</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>verificado por una CA</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Sin cifrar: el servidor no ofrece TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Asunto: %1
Emisor: %2
Válido: del %3 al %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>No se pudieron guardar las credenciales en %1. Compruebe %2.

Error: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Un controlador NUT ha tomado este SAI de UPower: el servidor NUT de este %1 lo sirve como «%2».</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Sin sesión iniciada: Orvik puede vigilar el SAI, pero su servidor no esperará a este %1 antes de cortar la corriente.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
El servidor rechazó el inicio de sesión de «%1» (respondió %2): el usuario o la contraseña son incorrectos, o el usuario no puede iniciar sesión como monitor («upsmon» en el upsd.users del servidor).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Mientras no pueda, el servidor no esperará a este %1 antes de cortar la corriente.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Sesión iniciada como «%1»: el servidor cuenta este %2 entre los que alimenta el SAI. Si el usuario puede cambiar ajustes o ejecutar comandos se verá al intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Se encontró %n SAI</numerusform>
            <numerusform>Se encontraron %n SAI</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Añadir los %n SAI</numerusform>
            <numerusform>Añadir los %n SAI</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Añadir %n SAI</numerusform>
            <numerusform>Añadir %n SAI</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 SAI</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, todos desactivados</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 de %2 activados</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nuevo SAI en %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nuevo SAI en %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n SAI</numerusform>
            <numerusform>%n SAI</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurar NUT para este SAI…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Reiniciar el controlador de NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Quitar esta configuración de NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Devolver los archivos de NUT a como estaban antes de que Orvik configurara NUT, y detener lo que puso en marcha</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Quitar la configuración de NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>¿Quitar de este equipo la configuración de NUT hecha por Orvik?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Dejar también de vigilar «%1» (sus reglas e historial se borran)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Quitar configuración</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Se ha quitado la configuración de NUT de Orvik.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>No se ha quitado la configuración de NUT de Orvik.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Reiniciar el controlador de NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT vuelve a servir %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>El controlador NUT de %1 no ha vuelto.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Servir este SAI con NUT en este equipo: sus comandos y ajustes, los demás equipos que alimenta; sus reglas e historial se conservan</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Devolver el SAI al controlador de NUT y reiniciar el controlador y upsd (la solución para datos obsoletos y un controlador que no puede abrir el SAI)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Los archivos de NUT vuelven a como estaban antes de la última configuración de Orvik, y se detienen los servicios de NUT que puso en marcha. Se le pedirá la contraseña de un administrador.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Servidores NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Añadir servidor…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurar NUT para este SAI…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Añadir el SAI de este equipo…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>No hay servidores</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Activar todos</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Desactivar todos</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Empezar a vigilar todos los SAI de %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Dejar de vigilar todos los SAI de %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Borrar los registros de todos los SAI de %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Quitar todos los SAI</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>¿Quitar todos los SAI de %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Alimenta este %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ El servidor no esperará a este %1 antes de cortar la corriente.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Detalles: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Cambiar al servidor NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Desactivar la monitorización de este servidor</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Activar la monitorización de este servidor</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Editar la configuración del servidor</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Eliminar este servidor</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Controles del SAI: comandos y ajustes</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Añada un servidor NUT, o el SAI conectado a este %1, para empezar a vigilar su SAI</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Se borran los %1 registros de %2, con sus reglas de apagado y su historial. El servidor en sí no cambia.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Vigilar este SAI a través del servidor NUT a partir de ahora; sus reglas e historial se conservan</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 no se volvió a ejecutar</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: apagado programado</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Su %1 se apagará en %2 segundos. Pulse para cancelar.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: apagado cancelado</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Se canceló el apagado programado por la regla «%1». Este %2 sigue encendido.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik apaga ahora este %1, antes de que se agote el SAI.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Prueba de apagado</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Esto probará el apagado mediante %1.

✅ Listo para apagados automáticos

¿Desea realizar un apagado real ahora?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Se ejecutó a las %1. Se volverá a ejecutar cuando su condición haya pasado (por ejemplo, al volver la corriente) o %2 minutos después de ejecutarse.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar apagado</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reglas de apagado</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Apagar cuando el SAI esté en estado crítico o su servidor lo ordene</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Fuentes de alimentación que deben seguir a salvo:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Configurar reglas de apagado</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Para un SAI que alimenta este %1: en batería con la batería baja, o un apagado forzado (FSD) ordenado por su servidor. Desactivado: solo se le avisa.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Un %1 con dos fuentes en dos SAI funciona con cualquiera de ellos: con 1 aquí, un solo SAI crítico solo se avisa, y dos críticos lo apagan. Cada SAI indica en los ajustes de su servidor cuántas fuentes alimenta.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Configurar el apagado automático del %1 según el nivel de batería, la autonomía o el estado del SAI</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Cree reglas para apagar, suspender o ejecutar scripts automáticamente cuando la batería llegue a niveles críticos.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Fuentes de alimentación que deben seguir a salvo</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Apagar ahora</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomía</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga del SAI</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Potencia real</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Aparente</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>SAI</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Información de la batería</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Fabricada</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Última autoprueba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Apagado forzado</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>En batería</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Sustituir batería</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrando</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Probando</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Cifrado (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Sin cifrar</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Antigüedad de la batería desconocida: indique el día en que se instaló en los ajustes del servidor</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Batería con %1 (%2); sustituir antes del %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Sustituir pronto</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Sustituya la batería</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Actualizado: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Obsoleto</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Autoprueba, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Carga, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Carga del SAI, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>El SAI indica %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>He sustituido la batería</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gestionar servidores…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Añadir servidor…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>No hay ningún SAI configurado</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Añada el servidor NUT de su SAI para ver aquí su estado</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>No hay monitorización activa</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Ningún servidor activado ha respondido aún</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Detener monitorización</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Iniciar monitorización</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Este %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>apagado forzado</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en línea</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>en batería</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>en bypass</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>salida apagada</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>cargando</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>descargando</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>batería baja</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>batería alta</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>sustituir batería</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>sobrecargado</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>reduciendo la tensión de entrada alta</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>elevando la tensión de entrada baja</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>calibrando</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>autoprueba en curso</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarma</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>esperando datos</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Batería: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Carga: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Entrada: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Salida: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Temp. batería: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>No hay ningún SAI configurado</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>No hay ningún SAI conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Actualizado: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>No hay servidores configurados</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (sin conexión)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (conectado)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Autonomía: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Fabricante: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Hay que sustituir la batería</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ SAI sobrecargado</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Icono de la %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Usar como icono de la %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ En línea - el SAI funciona con la red eléctrica</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ En batería - el SAI funciona con batería</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Batería baja - batería en nivel crítico</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Desconectado - ningún SAI conectado</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Los iconos usan el color del panel del sistema (se adaptan al modo claro u oscuro)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Leyenda de los iconos de la %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower no está en marcha</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower no respondió: %1</translation>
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
        <translation>Para el SAI conectado a este equipo (UPower): Orvik apaga el equipo (con el interruptor de arriba activado) cuando UPower avisa de batería baja mientras está en batería. No se pudieron leer los ajustes propios de UPower (%1); Orvik nunca los cambia.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Para el SAI conectado a este equipo (UPower): Orvik apaga primero el equipo (con el interruptor de arriba activado), cuando UPower avisa de batería baja (al %1) mientras está en batería. La acción propia de UPower, %2, solo llegaría al %3 (%4; Orvik nunca la cambia).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Avisador acústico</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga del SAI</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Nombre en NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Añadir credenciales…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>No se pudieron leer los controles: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>No se muestran %1 %2 más: solo los primeros %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Se omiten las descripciones más allá de los primeros %1 KB.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Desactivado: este servidor no tiene nombre de usuario ni contraseña.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>El SAI no ofrece comandos.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>El SAI no tiene ajustes que se puedan cambiar.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 de %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Ejecutar…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>No enviado: %1 admite %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>¿Cortar la corriente?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>¿Ejecutar %1 en el SAI %2 de %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Todo lo que está conectado al SAI %1 pierde la corriente, también este equipo si es uno de ellos.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Cortar la corriente</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Falló: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; el SAI indica: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Desactivado: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Los comandos y ajustes requieren el nombre de usuario y la contraseña de un usuario con derechos en upsd.users; este servidor no tiene ninguno.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 comandos y %2 ajustes. Un «OK» del servidor solo significa que pasó la petición; cada resultado de abajo es lo que informó el controlador del SAI.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Ejecutar %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>comandos</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Vigila SAI a través de servidores NUT, los muestra en la bandeja del sistema y ejecuta sus reglas de apagado cuando falla la corriente.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Vigilar sin bandeja ni ventanas (no hace falta pantalla).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Mostrar el informe de diagnóstico (ajustes, servidores, una prueba de conexión de cada servidor activado; sin contraseñas) y salir.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Con --report: mantener en él el nombre de este equipo y los nombres de usuario de los servidores.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Mostrar lo que guarda el historial de SERVER (su nombre o ID): lecturas por minuto y por hora y sus cortes, o con --events su registro de eventos; después salir.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Con --history: cuánto tiempo atrás, como 90m, 24h (predeterminado), 7d o 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Con --history: CSV en lugar de una tabla.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Con --history: el registro de eventos en lugar de las lecturas.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Con --history: la antigüedad de la batería y su fecha de sustitución, sus últimas autopruebas y la tendencia de la autonomía del último año.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Enviar una alerta de prueba por cada canal de alerta activado, mostrar lo que respondió cada servidor y salir (1 si alguno falló).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Argumento inesperado: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>O añada varios SAI de este servidor a la vez:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Añadir todos los SAI</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Cada SAI marcado se convierte en un registro con la dirección, el cifrado y el inicio de sesión de este servidor (un solo elemento del llavero para todos). Solo el SAI elegido arriba alimenta este %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>SAI que añadir</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reglas de apagado</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – Estado</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Historial</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Ajustes</translation>
    </message>
</context>
</TS>
