<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
        <translation>Todas as cores</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Cor superior</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Cor inferior</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>Ligado:</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Atribuir perfil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Nova tecla?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua lig./desl.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla está premida</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botão lateral Avançar</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botão lateral Voltar</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir o computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Sem funções personalizadas</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Not answering: the program keeps trying to open it again.</source>
        <translation>Não responde: o programa continua a tentar abri-lo.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>测试按键</source>
        <translation>Tecla de teste</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Iluminação</translation>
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
        <translation>Perfis </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Associar perfil a um programa</translation>
    </message>
    <message>
        <source>App path：D:/Games/Launcher/game.exe</source>
        <translation>Caminho: D:/Games/Launcher/game.exe</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Editor interno</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Camada padrão</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Camada FN1</translation>
    </message>
    <message>
        <source>FN(无效)</source>
        <translation>FN (inativa)</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Definir FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Sincronizar luzes</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Repor fábrica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Efeito de luz</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Lista pessoal</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Definir DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Teclado no ecrã</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua lig./desl.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla está premida</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla sniper</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>No sound server: music lighting needs PulseAudio or PipeWire</source>
        <translation>Sem servidor de som: a iluminação musical requer PulseAudio ou PipeWire</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Set light effect failed</source>
        <translation>Não foi possível aplicar o efeito</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>O nome da iluminação não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nome da iluminação alterado</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 responde novamente</translation>
    </message>
    <message>
        <source>%1 is not answering; the program keeps trying to open it again</source>
        <translation>%1 não responde; o programa continua a tentar abri-lo</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Ciclo de DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Avançar (E)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Voltar (E)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Avançar (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Voltar (D)</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Reatribuir</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Abra primeiro um dispositivo!</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Selecione primeiro uma tecla!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Efeito de luz aplicado</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Iluminação ligada</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Iluminação desligada</translation>
    </message>
    <message>
        <source>Open light failed</source>
        <translation>Não foi possível ligar a iluminação</translation>
    </message>
    <message>
        <source>Close light failed</source>
        <translation>Não foi possível desligar a iluminação</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Modo interno ativo; saia primeiro</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Não foi possível adicionar o perfil</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Número máximo de perfis atingido</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Perfil adicionado</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Abrir ficheiro de perfil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Ficheiros de perfil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Selecione primeiro o ficheiro a importar</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>O ficheiro é demasiado grande ou demasiado aninhado para ser importado</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Não foi possível importar o perfil</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro uma pasta</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Não foi possível exportar o perfil</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Tem de ficar pelo menos um perfil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Não foi possível eliminar o perfil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Escolher programa</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>O nome do perfil não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Não foi possível alterar o perfil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Perfil alterado</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Não foi possível repor o perfil</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Perfil reposto</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Repor o perfil atual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Cintilar</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Serpente</translation>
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
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Resposta rápida</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pessoal</translation>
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
        <translation>Ondulação auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrias</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fogo de artifício</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nome do teclado</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuração transferida</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>A transferência falhou, tente novamente</translation>
    </message>
    <message>
        <source>A download is running, please wait</source>
        <translation>Transferência em curso, aguarde</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 macro keys, please remove some</source>
        <translation>O teclado aceita no máximo %1 teclas de macro; remova algumas</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 events per macro, please shorten the macro</source>
        <translation>O teclado aceita no máximo %1 eventos por macro; encurte a macro</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>O nome da configuração não pode estar vazio</translation>
    </message>
    <message>
        <source>Another config has this name</source>
        <translation>Já existe outra configuração com este nome</translation>
    </message>
    <message>
        <source>Config name can&apos;t be only digits</source>
        <translation>O nome da configuração não pode ter só algarismos</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>O nome da configuração é demasiado longo</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Não foi possível mudar o nome da configuração</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Nome da configuração alterado</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>O dispositivo não suporta o modo interno</translation>
    </message>
    <message>
        <source>The onboard configs could not be saved</source>
        <translation>Não foi possível guardar as configurações internas</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Não foi possível criar a configuração</translation>
    </message>
    <message>
        <source>The config list is full: %L1 configs</source>
        <translation>A lista de configurações está cheia: %L1 configurações</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Configuração criada</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Não foi possível aplicar o esquema</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Esquema aplicado</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>The file holds no config</source>
        <translation>O ficheiro não contém nenhuma configuração</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Tem de ficar pelo menos uma configuração</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Não foi possível eliminar a configuração</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Configuração eliminada</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Manter a definição da tecla FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Manter a definição da tecla FN1?</translation>
    </message>
    <message>
        <source>Clean layer failed</source>
        <translation>Não foi possível limpar a camada</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Camada limpa</translation>
    </message>
    <message>
        <source>Empty the key failed</source>
        <translation>Não foi possível limpar a tecla</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Tecla limpa</translation>
    </message>
    <message>
        <source>Set FN1 key failed</source>
        <translation>Não foi possível definir a tecla FN1</translation>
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
        <translation>Repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Definições de fábrica repostas</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Não foi possível repor as definições de fábrica</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir o computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>A configuração interna não existe, nada foi transferido</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>A transferência para %1 falhou, tente novamente</translation>
    </message>
    <message>
        <source>The file holds no profile</source>
        <translation>O ficheiro não contém nenhum perfil</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Configuração transferida para %1</translation>
    </message>
    <message>
        <source>The file is not a readable profile file</source>
        <translation>O ficheiro não é um ficheiro de perfil legível</translation>
    </message>
    <message>
        <source>This is a mouse profile, it cannot be imported for a keyboard</source>
        <translation>Este é um perfil de rato, não pode ser importado para um teclado</translation>
    </message>
    <message>
        <source>This is a keyboard profile, it cannot be imported for a mouse</source>
        <translation>Este é um perfil de teclado, não pode ser importado para um rato</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, número de série %2</translation>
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
        <translation>Sniper</translation>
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
        <translation>Info do firmware</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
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
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir o computador</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Prima as teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Desativar tecla</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>Tecla desativada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Caminho: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Escolher programa</translation>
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
        <translation>Introduza o texto…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Associação</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua lig./desl.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla está premida</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Atribuir macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Repetições 1, 2, 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Atribuída</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Atraso gravado</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Atraso fixo</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Gravar macro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Gravação vazia</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Inserir evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Inserir depois</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Inserir antes</translation>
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
        <translation>Rato</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Prima uma tecla</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Introduza o atraso</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Selecione primeiro uma posição</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Número máximo de eventos atingido</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Não foi possível inserir</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inserido</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Selecione primeiro uma macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Gravação limpa</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Não foi possível limpar a gravação</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro adicionada</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Não foi possível adicionar a macro</translation>
    </message>
    <message>
        <source>The macro library is full: %L1 macros</source>
        <translation>A biblioteca de macros está cheia: %L1 macros</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not imported: it has %L2 events, a macro holds at most %L3</source>
        <translation>A macro &quot;%1&quot; não foi importada: tem %L2 eventos e uma macro contém no máximo %L3</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Não foi possível eliminar a macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminada</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>O nome da macro não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nome da macro alterado</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro uma pasta</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Não foi possível exportar a macro</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportada</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Abrir ficheiro de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Ficheiros de macro (*.xml)</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>O ficheiro é demasiado grande ou demasiado aninhado para ser importado</translation>
    </message>
    <message>
        <source>The file holds no macro</source>
        <translation>O ficheiro não contém nenhuma macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importada</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Não foi possível importar a macro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Gravação parada</translation>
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
        <translation>Não foi possível alterar</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Não foi possível eliminar</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Não foi possível mover</translation>
    </message>
    <message>
        <source>Save record macro failed</source>
        <translation>Não foi possível guardar a gravação</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the list was read again</source>
        <translation>A macro já não está no ficheiro de macros; a lista foi lida de novo</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording was kept as %1</source>
        <translation>A macro já não está no ficheiro de macros; a gravação foi guardada como %1</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording could not be saved</source>
        <translation>A macro já não está no ficheiro de macros; não foi possível guardar a gravação</translation>
    </message>
    <message>
        <source>Please add a macro first</source>
        <translation>Adicione primeiro uma macro</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>INÍCIO</translation>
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
        <translation>ASSOCIAÇÃO</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>Não foi possível ler %1; foi guardado como %2 e criado de novo</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Não foi possível guardar %1: %2</translation>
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
        <translation>Sair(&amp;Q)</translation>
    </message>
    <message>
        <source>The keyboard waits in update mode. Press Upgrade to write the firmware.</source>
        <translation>O teclado aguarda no modo de atualização. Prima «Atualizar» para escrever o firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be read.</source>
        <translation>Não foi possível ler a imagem do firmware.</translation>
    </message>
    <message>
        <source>The keyboard did not restart in update mode. Press Upgrade to try again.</source>
        <translation>O teclado não reiniciou no modo de atualização. Prima «Atualizar» para tentar de novo.</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to restart in update mode…</source>
        <translation>A aguardar que o teclado reinicie no modo de atualização…</translation>
    </message>
    <message>
        <source>The transfer broke off; starting again (attempt %1 of %2)…</source>
        <translation>A transferência foi interrompida; recomeça do início (tentativa %1 de %2)…</translation>
    </message>
    <message>
        <source>The firmware could not be written. The keyboard stays in update mode until it is upgraded: check its cable, then press Upgrade to try again.</source>
        <translation>Não foi possível escrever o firmware. O teclado fica no modo de atualização até ser atualizado: verifique o cabo e prima «Atualizar» para tentar de novo.</translation>
    </message>
    <message>
        <source>The upgrade was not started: it could not be noted in the settings.</source>
        <translation>A atualização não foi iniciada: não foi possível registá-la nas definições.</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>Não foi possível registar a atualização em %1 (o disco pode estar cheio ou o ficheiro protegido contra escrita). Se a atualização for interrompida, o teclado fica no modo de atualização e, após um reinício, o programa não lhe voltará a oferecer o firmware. Atualizar mesmo assim?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>Não foi possível ler o perfil de %1; foi mantido como %2 e foi criado um novo</translation>
    </message>
    <message>
        <source>Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…</source>
        <translation>Outro teclado apareceu no modo de atualização e não é alterado. A aguardar que este teclado reinicie…</translation>
    </message>
    <message>
        <source>The keyboard was disconnected.</source>
        <translation>O teclado foi desligado.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconhecida)</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, or press Upgrade if it is this keyboard.</source>
        <translation>Um teclado aguarda em modo de atualização na porta USB %1; este teclado estava na porta %2. Volte a ligá-lo à porta %2, ou prima Atualizar se for este teclado.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about has left. Nothing was sent.</source>
        <translation>O teclado em modo de atualização de que a pergunta tratava foi desligado. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.</source>
        <translation>O teclado em modo de atualização de que a pergunta tratava já não está na porta USB %1. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard&apos;s upgrade was noted. Nothing was sent.</source>
        <translation>O teclado em modo de atualização de que a pergunta tratava está agora na porta USB %1, onde foi registada a atualização de outro teclado. Nada foi enviado.</translation>
    </message>
    <message>
        <source>Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.</source>
        <translation>Há teclados a aguardar em modo de atualização nas portas USB %1. Desligue todos exceto este teclado e prima Atualizar.</translation>
    </message>
    <message>
        <source>The keyboard&apos;s USB port cannot be read, so its update mode could not be told from another keyboard&apos;s. Nothing was sent.</source>
        <translation>Não é possível ler a porta USB do teclado, pelo que o seu modo de atualização não se distinguiria do de outro teclado. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot be read was left alone.</source>
        <translation>O teclado não apareceu em modo de atualização na sua porta USB. Um teclado em modo de atualização cuja porta não pode ser lida foi deixado intacto.</translation>
    </message>
    <message>
        <source>No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.</source>
        <translation>Nenhum teclado aguarda em modo de atualização. Ligue este teclado e prima Atualizar.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is the keyboard in update mode this one?

If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %2 to it?</source>
        <translation>Um teclado aguarda em modo de atualização na porta USB %1. %2 estava na porta USB %3 quando a atualização foi interrompida. O teclado em modo de atualização é este?

Se for outro teclado, receberia o firmware errado e poderia deixar de funcionar. Escrever nele o firmware de %2?</translation>
    </message>
    <message>
        <source>The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 and the readable notes stay</source>
        <translation>A lista de atualizações de firmware por concluir em %1 estava danificada; o ficheiro foi guardado como %2 e as notas legíveis mantêm-se</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>Não foi possível registar a atualização em %1: já contém %2 registos de atualizações interrompidas, o máximo que guarda. Se a atualização for interrompida, o teclado fica no modo de atualização e, após um reinício, o programa não lhe voltará a oferecer o firmware. Atualizar mesmo assim?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be saved: %2</source>
        <translation>Não foi possível guardar o perfil de %1: %2</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too, so the keyboard in update mode there may be either one.</source>
        <translation>A atualização de outro teclado também foi registada na porta USB %1, por isso o teclado que aí aguarda em modo de atualização pode ser qualquer um deles.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; it was there before the program started, so it may be another keyboard.</source>
        <translation>Um teclado aguarda em modo de atualização na porta USB %1, onde foi registada uma atualização inacabada deste teclado; já lá estava antes de o programa iniciar, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted, but the program did not see this keyboard leave that port, so it may be another keyboard.</source>
        <translation>Um teclado apareceu em modo de atualização na porta USB %1, onde foi registada uma atualização inacabada deste teclado, mas o programa não viu este teclado sair dessa porta, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application mode, so it may be another keyboard.</source>
        <translation>Um teclado apareceu em modo de atualização na porta USB %1 depois de este teclado ter voltado a responder em modo de aplicação, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode there may be another one.</source>
        <translation>Outro dispositivo foi ligado à porta USB %1 depois de este teclado a ter deixado, por isso o teclado que aí aguarda em modo de atualização pode ser outro.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be another keyboard.</source>
        <translation>Um teclado apareceu em modo de atualização na porta USB %1 muito depois de este teclado ter saído dessa porta, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off there, so it may be another keyboard.</source>
        <translation>Um teclado apareceu em modo de atualização na porta USB %1 muito depois de a transferência para este teclado ter sido interrompida aí, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so it may be another keyboard.</source>
        <translation>Foi encontrado um teclado em modo de atualização na porta USB %1, mas o programa não viu quando chegou lá, por isso pode ser outro teclado.</translation>
    </message>
    <message>
        <source>%1 Press Upgrade only if it is this one.</source>
        <extracomment>Why the keyboard in update mode is asked about, then what to do.</extracomment>
        <translation>%1 Prima Atualizar apenas se for este.</translation>
    </message>
    <message>
        <source>%1: %2

Is the keyboard in update mode this one? If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %1 to it?</source>
        <extracomment>A keyboard&apos;s name, why the keyboard in update mode on its port is asked about, then the question.</extracomment>
        <translation>%1: %2

O teclado em modo de atualização é este? Se for outro teclado, receberia o firmware errado e poderia deixar de funcionar. Escrever nele o firmware de %1?</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits there in update mode is this one.</source>
        <translation>A atualização de outro teclado também foi registada na porta USB %1. Prima Atualizar apenas se o teclado que aí aguarda em modo de atualização for este.</translation>
    </message>
    <message>
        <source>Settings, profiles and the log are not kept: the folder %1 could not be made</source>
        <translation>As definições, os perfis e o registo não são guardados: não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Settings and profiles are not kept: the folder %1 could not be made</source>
        <translation>As definições e os perfis não são guardados: não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The log is not kept: the folder %1 could not be made</source>
        <translation>O registo não é guardado: não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Botão do rato</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botão lateral Voltar</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botão lateral Avançar</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla sniper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Roda</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logótipo</translation>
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
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Ciclo de DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Avançar (E)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Voltar (E)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Avançar (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Voltar (D)</translation>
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
        <translation>Propriedades do rato:</translation>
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
        <translation>Repor perfil</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Definições do rato</translation>
    </message>
    <message>
        <source>No mouse settings command is set</source>
        <translation>Nenhum comando de definições do rato definido</translation>
    </message>
    <message>
        <source>Mouse settings could not start: %1</source>
        <translation>Não foi possível abrir as definições do rato: %1</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Vazio</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Com o bloqueio Win ativo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desativar tecla Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Repor perfil</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Definições do teclado</translation>
    </message>
    <message>
        <source>No keyboard settings command is set</source>
        <translation>Nenhum comando de definições do teclado definido</translation>
    </message>
    <message>
        <source>Keyboard settings could not start: %1</source>
        <translation>Não foi possível abrir as definições do teclado: %1</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar com o sistema (minimizado)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Minimizar para a área de notificação</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Fechar para a área de notificação</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Procurar firmware</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nenhum dispositivo para atualizar</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Definição guardada</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Não foi possível guardar a definição</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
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
        <translation>Não é possível carregar este idioma</translation>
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
        <translation>Guardar a iluminação atual no dispositivo?</translation>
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
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Não desligue o dispositivo durante a atualização!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>A atualização falhou</translation>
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
        <translation>X/Y à parte</translation>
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
        <translation>Avisos não mostrados: %1. Estão no registo diário %2</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log could not be opened, so they are not kept</source>
        <translation>Avisos não mostrados: %1. Não foi possível abrir o registo diário, por isso não foram guardados</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 is full and does not hold them all</source>
        <translation>Avisos não mostrados: %1. O registo diário %2 está cheio e não os contém todos</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 could not be written and does not hold them all</source>
        <translation>Avisos não mostrados: %1. Não foi possível escrever no registo diário %2, que não os contém todos</translation>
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
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglês</translation>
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
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nova versão:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>larger than %1 KB (%2 bytes)</source>
        <translation>maior do que %1 KB (%2 bytes)</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>aninhado a mais de %1 níveis</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>com um elemento de mais de %1 atributos</translation>
    </message>
    <message>
        <source>made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)</source>
        <translation>composto por mais de %1 unidades (elementos, textos, comentários e outras marcações contam %2; atributos, 1)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Sem espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros só de leitura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ficheiro ou diretório inexistente</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>não é permitido escrever nele</translation>
    </message>
    <message>
        <source>the file would be %1</source>
        <translation>o ficheiro ficaria %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua lig./desl.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla está premida</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Botão lateral Avançar</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Botão lateral Voltar</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Abrir o computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Reatribuir</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Não reatribuível</translation>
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
        <translation>Mudar nome</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No modo app, as teclas personalizadas só funcionam com o programa aberto. São guardadas no computador e não podem ser transferidas para o teclado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Editor interno:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>No modo interno, os efeitos de luz interativos não funcionam.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;As teclas personalizadas são transferidas e guardadas no teclado, em duas camadas: a camada padrão e a camada FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Camada padrão:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Premir a tecla envia o código diretamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Camada FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Escolha uma tecla e defina-a como FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. O código é enviado em combinação com a tecla FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Camadas:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Camada padrão.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Camada FN – funções FN de fábrica.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Camada FN1 – personalizável.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Cannot be remapped</source>
        <translation>Não reatribuível</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Criar</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Mudar nome</translation>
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
        <translation>Limpar camada</translation>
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
        <translation>Mudar nome</translation>
    </message>
</context>
</TS>
