<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Todos los colores</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Color superior</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Color inferior</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>关联：</source>
        <translation>Vinculado:</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Asignar perfil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Reasignar tecla</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>¿Nueva tecla?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproducir varias veces</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reproducción continua sí/no</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproducir mientras se pulsa la tecla</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botón lateral Adelante</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botón lateral Atrás</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir el equipo</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Sin funciones personalizadas</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Not answering: the program keeps trying to open it again.</source>
        <translation>No responde: el programa sigue intentando abrirlo.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>测试按键</source>
        <translation>Tecla de prueba</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Luz lateral</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Perfiles </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Vincular perfil a un programa</translation>
    </message>
    <message>
        <source>App path：D:/Games/Launcher/game.exe</source>
        <translation>Ruta: D:/Games/Launcher/game.exe</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Modo app</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Editor integrado</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Capa predeterminada</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Capa FN1</translation>
    </message>
    <message>
        <source>FN(无效)</source>
        <translation>FN (inactiva)</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Definir FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Sincronizar luces</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Efecto de luz</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Lista personal</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Ajuste de DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Teclado en pantalla</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproducir varias veces</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reproducción continua sí/no</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproducir mientras se pulsa la tecla</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla francotirador</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>No sound server: music lighting needs PulseAudio or PipeWire</source>
        <translation>Sin servidor de sonido: la iluminación musical requiere PulseAudio o PipeWire</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Set light effect failed</source>
        <translation>No se pudo aplicar el efecto</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>El nombre de la iluminación no puede estar vacío</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nombre de la iluminación cambiado</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 responde de nuevo</translation>
    </message>
    <message>
        <source>%1 is not answering; the program keeps trying to open it again</source>
        <translation>%1 no responde; el programa sigue intentando abrirlo</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Ciclo de DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Adelante (I)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Atrás (I)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Adelante (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Atrás (D)</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>La operación falló</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Reasignar</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Cambiar perfil</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>¡Abra primero un dispositivo!</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>¡Seleccione primero una tecla!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Efecto de luz aplicado</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Iluminación encendida</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Iluminación apagada</translation>
    </message>
    <message>
        <source>Open light failed</source>
        <translation>No se pudo encender la iluminación</translation>
    </message>
    <message>
        <source>Close light failed</source>
        <translation>No se pudo apagar la iluminación</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Modo integrado activo; salga primero</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>No se pudo añadir el perfil</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Se alcanzó el número máximo de perfiles</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Perfil añadido</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Abrir archivo de perfil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Archivos de perfil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Seleccione primero el archivo a importar</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>El archivo es demasiado grande o está demasiado anidado para importarlo</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>No se pudo importar el perfil</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Seleccione primero una carpeta</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>No se pudo exportar el perfil</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Debe quedar al menos un perfil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>No se pudo eliminar el perfil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>El nombre del perfil no puede estar vacío</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>No se pudo cambiar el perfil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Perfil cambiado</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>No se pudo restablecer el perfil</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Perfil restablecido</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>¿Restablecer el perfil actual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Perfil 1</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Destello</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulación</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Respuesta rápida</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulación auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrías</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fuegos artificiales</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisión</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nombre del teclado</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuración transferida</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>La transferencia falló, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>A download is running, please wait</source>
        <translation>Hay una transferencia en curso, espere</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 macro keys, please remove some</source>
        <translation>El teclado admite como máximo %1 teclas de macro; quite alguna</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 events per macro, please shorten the macro</source>
        <translation>El teclado admite como máximo %1 eventos por macro; acorte la macro</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>El nombre de la configuración no puede estar vacío</translation>
    </message>
    <message>
        <source>Another config has this name</source>
        <translation>Ya hay otra configuración con este nombre</translation>
    </message>
    <message>
        <source>Config name can&apos;t be only digits</source>
        <translation>El nombre de la configuración no puede tener solo números</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>El nombre de la configuración es demasiado largo</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>No se pudo cambiar el nombre de la configuración</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Nombre de la configuración cambiado</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>El dispositivo no admite el modo integrado</translation>
    </message>
    <message>
        <source>The onboard configs could not be saved</source>
        <translation>No se pudieron guardar las configuraciones integradas</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>No se pudo crear la configuración</translation>
    </message>
    <message>
        <source>The config list is full: %L1 configs</source>
        <translation>La lista de configuraciones está llena: %L1 configuraciones</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Configuración creada</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>No se pudo aplicar la distribución</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Distribución aplicada</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The file holds no config</source>
        <translation>El archivo no contiene ninguna configuración</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Debe quedar al menos una configuración</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>No se pudo eliminar la configuración</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Configuración eliminada</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>¿Conservar el ajuste de la tecla FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>¿Conservar el ajuste de la tecla FN1?</translation>
    </message>
    <message>
        <source>Clean layer failed</source>
        <translation>No se pudo vaciar la capa</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Capa vaciada</translation>
    </message>
    <message>
        <source>Empty the key failed</source>
        <translation>No se pudo vaciar la tecla</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Tecla vaciada</translation>
    </message>
    <message>
        <source>Set FN1 key failed</source>
        <translation>No se pudo definir la tecla FN1</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Tecla FN definida</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Tecla FN1 definida</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>¿Restaurar los valores de fábrica?</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Valores de fábrica restaurados</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>No se pudieron restaurar los valores de fábrica</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir el equipo</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The onboard config is missing, nothing was downloaded</source>
        <translation>Falta la configuración integrada, no se transfirió nada</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>La transferencia a %1 falló, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The file holds no profile</source>
        <translation>El archivo no contiene ningún perfil</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Configuración transferida a %1</translation>
    </message>
    <message>
        <source>The file is not a readable profile file</source>
        <translation>El archivo no es un archivo de perfil legible</translation>
    </message>
    <message>
        <source>This is a mouse profile, it cannot be imported for a keyboard</source>
        <translation>Este es un perfil de ratón, no se puede importar para un teclado</translation>
    </message>
    <message>
        <source>This is a keyboard profile, it cannot be imported for a mouse</source>
        <translation>Este es un perfil de teclado, no se puede importar para un ratón</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, número de serie %2</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>DDpiConfigListItem</source>
        <translation>DDpiConfigListItem</translation>
    </message>
    <message>
        <source>Sniper</source>
        <translation>Francotirador</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>22000</source>
        <translation>22000</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>X/Y:</source>
        <translation>X/Y:</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Info del firmware</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir el equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Pulse las teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Desactivar tecla</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>Tecla desactivada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Ruta: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Programas (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Escriba el texto…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Vinculación</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Modo de reproducción</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproducir varias veces</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reproducción continua sí/no</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproducir mientras se pulsa la tecla</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Asignar macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Repeticiones 1, 2, 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Binding</source>
        <translation>Asignada</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Group </source>
        <translation>Macros </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Retardo grabado</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sin retardo</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Retardo fijo</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Grabar macro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Grabación vacía</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Insertar evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insertar antes</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Pulse una tecla</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Escriba el retardo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Seleccione primero una posición</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Se alcanzó el máximo de eventos</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>No se pudo insertar</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Insertado</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Seleccione primero una macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Grabación borrada</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>No se pudo borrar la grabación</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro añadida</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>No se pudo añadir la macro</translation>
    </message>
    <message>
        <source>The macro library is full: %L1 macros</source>
        <translation>La biblioteca de macros está llena: %L1 macros</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not imported: it has %L2 events, a macro holds at most %L3</source>
        <translation>La macro «%1» no se importó: tiene %L2 eventos y una macro admite como máximo %L3</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>No se pudo eliminar la macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminada</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>El nombre de la macro no puede estar vacío</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nombre de la macro cambiado</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Seleccione primero una carpeta</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>No se pudo exportar la macro</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportada</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Abrir archivo de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Archivos de macro (*.xml)</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>El archivo es demasiado grande o está demasiado anidado para importarlo</translation>
    </message>
    <message>
        <source>The file holds no macro</source>
        <translation>El archivo no contiene ninguna macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importada</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>No se pudo importar la macro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>No se pudo cambiar</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>No se pudo mover</translation>
    </message>
    <message>
        <source>Save record macro failed</source>
        <translation>No se pudo guardar la grabación</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the list was read again</source>
        <translation>La macro ya no está en el archivo de macros; se ha vuelto a leer la lista</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording was kept as %1</source>
        <translation>La macro ya no está en el archivo de macros; la grabación se ha guardado como %1</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording could not be saved</source>
        <translation>La macro ya no está en el archivo de macros; no se ha podido guardar la grabación</translation>
    </message>
    <message>
        <source>Please add a macro first</source>
        <translation>Añada primero una macro</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>VINCULACIÓN</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>No se pudo leer %1; se guardó como %2 y se creó uno nuevo</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximizar(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurar(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Salir(&amp;Q)</translation>
    </message>
    <message>
        <source>The keyboard waits in update mode. Press Upgrade to write the firmware.</source>
        <translation>El teclado espera en modo de actualización. Pulse «Actualizar» para escribir el firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be read.</source>
        <translation>No se pudo leer la imagen del firmware.</translation>
    </message>
    <message>
        <source>The keyboard did not restart in update mode. Press Upgrade to try again.</source>
        <translation>El teclado no se reinició en modo de actualización. Pulse «Actualizar» para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to restart in update mode…</source>
        <translation>Esperando a que el teclado se reinicie en modo de actualización…</translation>
    </message>
    <message>
        <source>The transfer broke off; starting again (attempt %1 of %2)…</source>
        <translation>La transferencia se interrumpió; empieza de nuevo (intento %1 de %2)…</translation>
    </message>
    <message>
        <source>The firmware could not be written. The keyboard stays in update mode until it is upgraded: check its cable, then press Upgrade to try again.</source>
        <translation>No se pudo escribir el firmware. El teclado permanece en modo de actualización hasta que se actualice: compruebe el cable y pulse «Actualizar» para volver a intentarlo.</translation>
    </message>
    <message>
        <source>The upgrade was not started: it could not be noted in the settings.</source>
        <translation>La actualización no se inició: no se pudo anotar en la configuración.</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>No se pudo anotar la actualización en %1 (puede que el disco esté lleno o el archivo protegido contra escritura). Si la actualización se interrumpe, el teclado permanece en modo de actualización y, tras un reinicio, el programa no volverá a ofrecerle el firmware. ¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>No se ha podido leer el perfil de %1; se ha conservado como %2 y se ha creado uno nuevo</translation>
    </message>
    <message>
        <source>Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…</source>
        <translation>Otro teclado apareció en modo de actualización y no se modifica. Esperando a que este teclado se reinicie…</translation>
    </message>
    <message>
        <source>The keyboard was disconnected.</source>
        <translation>El teclado se desconectó.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, or press Upgrade if it is this keyboard.</source>
        <translation>Un teclado espera en modo de actualización en el puerto USB %1; este teclado estaba en el puerto %2. Vuelva a conectarlo al puerto %2, o pulse Actualizar si es este teclado.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about has left. Nothing was sent.</source>
        <translation>El teclado en modo de actualización del que trataba la pregunta se ha desconectado. No se envió nada.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.</source>
        <translation>El teclado en modo de actualización del que trataba la pregunta ya no está en el puerto USB %1. No se envió nada.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard&apos;s upgrade was noted. Nothing was sent.</source>
        <translation>El teclado en modo de actualización del que trataba la pregunta está ahora en el puerto USB %1, donde se anotó la actualización de otro teclado. No se envió nada.</translation>
    </message>
    <message>
        <source>Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.</source>
        <translation>Hay teclados esperando en modo de actualización en los puertos USB %1. Desconecte todos menos este teclado y pulse Actualizar.</translation>
    </message>
    <message>
        <source>The keyboard&apos;s USB port cannot be read, so its update mode could not be told from another keyboard&apos;s. Nothing was sent.</source>
        <translation>No se puede leer el puerto USB del teclado, así que su modo de actualización no se distinguiría del de otro teclado. No se envió nada.</translation>
    </message>
    <message>
        <source>The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot be read was left alone.</source>
        <translation>El teclado no apareció en modo de actualización en su puerto USB. Se dejó intacto un teclado en modo de actualización cuyo puerto no se puede leer.</translation>
    </message>
    <message>
        <source>No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.</source>
        <translation>Ningún teclado espera en modo de actualización. Conecte este teclado y pulse Actualizar.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is the keyboard in update mode this one?

If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %2 to it?</source>
        <translation>Un teclado espera en modo de actualización en el puerto USB %1. %2 estaba en el puerto USB %3 cuando se interrumpió su actualización. ¿Es este el teclado en modo de actualización?

Si es otro teclado, recibiría el firmware equivocado y podría dejar de funcionar. ¿Escribir en él el firmware de %2?</translation>
    </message>
    <message>
        <source>The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 and the readable notes stay</source>
        <translation>La lista de actualizaciones de firmware sin terminar en %1 estaba dañada; el archivo se guardó como %2 y se conservan las notas legibles</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>No se pudo anotar la actualización en %1: ya contiene %2 notas de actualizaciones interrumpidas, el máximo que guarda. Si la actualización se interrumpe, el teclado permanece en modo de actualización y, tras un reinicio, el programa no volverá a ofrecerle el firmware. ¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be saved: %2</source>
        <translation>No se pudo guardar el perfil de %1: %2</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too, so the keyboard in update mode there may be either one.</source>
        <translation>La actualización de otro teclado también se anotó en el puerto USB %1, así que el teclado que espera allí en modo de actualización puede ser cualquiera de los dos.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; it was there before the program started, so it may be another keyboard.</source>
        <translation>Un teclado espera en modo de actualización en el puerto USB %1, donde se anotó una actualización sin terminar de este teclado; ya estaba allí antes de que se iniciara el programa, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted, but the program did not see this keyboard leave that port, so it may be another keyboard.</source>
        <translation>Un teclado apareció en modo de actualización en el puerto USB %1, donde se anotó una actualización sin terminar de este teclado, pero el programa no vio a este teclado dejar ese puerto, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application mode, so it may be another keyboard.</source>
        <translation>Un teclado apareció en modo de actualización en el puerto USB %1 después de que este teclado volviera a responder en modo de aplicación, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode there may be another one.</source>
        <translation>Se conectó otro dispositivo al puerto USB %1 después de que este teclado lo dejara, así que el teclado que espera allí en modo de actualización puede ser otro.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be another keyboard.</source>
        <translation>Un teclado apareció en modo de actualización en el puerto USB %1 mucho después de que este teclado dejara ese puerto, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off there, so it may be another keyboard.</source>
        <translation>Un teclado apareció en modo de actualización en el puerto USB %1 mucho después de que se interrumpiera allí la transferencia a este teclado, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so it may be another keyboard.</source>
        <translation>Se encontró un teclado en modo de actualización en el puerto USB %1, pero el programa no vio cuándo llegó allí, así que puede ser otro teclado.</translation>
    </message>
    <message>
        <source>%1 Press Upgrade only if it is this one.</source>
        <extracomment>Why the keyboard in update mode is asked about, then what to do.</extracomment>
        <translation>%1 Pulse Actualizar solo si es este.</translation>
    </message>
    <message>
        <source>%1: %2

Is the keyboard in update mode this one? If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %1 to it?</source>
        <extracomment>A keyboard&apos;s name, why the keyboard in update mode on its port is asked about, then the question.</extracomment>
        <translation>%1: %2

¿Es este el teclado en modo de actualización? Si es otro teclado, recibiría el firmware equivocado y podría dejar de funcionar. ¿Escribir en él el firmware de %1?</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits there in update mode is this one.</source>
        <translation>La actualización de otro teclado también se anotó en el puerto USB %1. Pulse Actualizar solo si el teclado que espera allí en modo de actualización es este.</translation>
    </message>
    <message>
        <source>Settings, profiles and the log are not kept: the folder %1 could not be made</source>
        <translation>La configuración, los perfiles y el registro no se conservan: no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Settings and profiles are not kept: the folder %1 could not be made</source>
        <translation>La configuración y los perfiles no se conservan: no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>The log is not kept: the folder %1 could not be made</source>
        <translation>El registro no se conserva: no se pudo crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botón lateral Atrás</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botón lateral Adelante</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla francotirador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Light Around</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>DMousePage</source>
        <translation>DMousePage</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Ciclo de DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Adelante (I)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Atrás (I)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Adelante (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Atrás (D)</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>DMousePerformanceView</source>
        <translation>DMousePerformanceView</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Propiedades del ratón:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Ajustes del ratón</translation>
    </message>
    <message>
        <source>No mouse settings command is set</source>
        <translation>No hay ningún comando de ajustes del ratón</translation>
    </message>
    <message>
        <source>Mouse settings could not start: %1</source>
        <translation>No se pudieron abrir los ajustes del ratón: %1</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Con el bloqueo de Win activo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desactivar tecla Win</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desactivar ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desactivar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desactivar ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Ajustes del teclado</translation>
    </message>
    <message>
        <source>No keyboard settings command is set</source>
        <translation>No hay ningún comando de ajustes del teclado</translation>
    </message>
    <message>
        <source>Keyboard settings could not start: %1</source>
        <translation>No se pudieron abrir los ajustes del teclado: %1</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar con el sistema (minimizado)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Cerrar a la bandeja</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Buscar firmware</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>No hay dispositivos para actualizar</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Ajuste guardado</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>No se pudo guardar el ajuste</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This language cannot be loaded</source>
        <translation>No se puede cargar este idioma</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>¿Guardar la iluminación actual en el dispositivo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>¡No desconecte el dispositivo durante la actualización!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>La actualización falló</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A keyboard&apos;s name, then what the line under the rows says about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>DmouseConfigView</source>
        <translation>DmouseConfigView</translation>
    </message>
    <message>
        <source>Enable X/Y</source>
        <translation>X/Y aparte</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>HeldNotices</name>
    <message>
        <source>%1 (×%2)</source>
        <translation>%1 (×%2)</translation>
    </message>
    <message>
        <source>Notices not shown: %1. They are in the daily log %2</source>
        <translation>Avisos no mostrados: %1. Están en el registro diario %2</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log could not be opened, so they are not kept</source>
        <translation>Avisos no mostrados: %1. No se pudo abrir el registro diario, así que no se guardan</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 is full and does not hold them all</source>
        <translation>Avisos no mostrados: %1. El registro diario %2 está lleno y no los contiene todos</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 could not be written and does not hold them all</source>
        <translation>Avisos no mostrados: %1. No se ha podido escribir en el registro diario %2 y no los contiene todos</translation>
    </message>
</context>
<context>
    <name>InterfaceDirection</name>
    <message>
        <source>LTR</source>
        <comment>The direction in which this language is written: LTR (left to right) or RTL (right to left)</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglés</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nueva versión:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>larger than %1 KB (%2 bytes)</source>
        <translation>mayor de %1 KB (%2 bytes)</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>anidado a más de %1 niveles</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>con un elemento de más de %1 atributos</translation>
    </message>
    <message>
        <source>made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)</source>
        <translation>formado por más de %1 unidades (los elementos, textos, comentarios y demás marcas cuentan %2; los atributos, 1)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>no se permite escribir en él</translation>
    </message>
    <message>
        <source>the file would be %1</source>
        <translation>el archivo quedaría %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproducir varias veces</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reproducción continua sí/no</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproducir mientras se pulsa la tecla</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botón lateral Adelante</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botón lateral Atrás</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir el equipo</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Reasignar</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Cambiar perfil</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>No reasignable</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Modo app:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En modo app, las teclas personalizadas solo funcionan con el programa abierto. Se guardan en el equipo y no se pueden transferir al teclado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Editor integrado:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>En modo integrado, los efectos de luz interactivos no funcionan.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Las teclas personalizadas se transfieren y guardan en el teclado, en dos capas: la capa predeterminada y la capa FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Capa predeterminada:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al pulsar la tecla se envía el código directamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Capa FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Elija una tecla y defínala como FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. El código se envía en combinación con la tecla FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Capas:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Capa predeterminada.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Capa FN – funciones FN de fábrica.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Capa FN1 – personalizable.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Cannot be remapped</source>
        <translation>No reasignable</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Dvorak</source>
        <translation>Dvorak</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>Vaciar capa</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renombrar</translation>
    </message>
</context>
</TS>
