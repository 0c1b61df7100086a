<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Все цвета</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Цвет эффекта</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тускло</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Ярко</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>关联：</source>
        <translation>Связь:</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Назначить профиль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Назначить клавишу?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор вкл./выкл.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Боковая: вперёд</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Боковая: назад</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Макрос:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Назначений пока нет</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Not answering: the program keeps trying to open it again.</source>
        <translation>Не отвечает: программа пытается открыть его снова.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>测试按键</source>
        <translation>Тест клавиш</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Назначение клавиш</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Боковая</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Профили </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Связать с программой</translation>
    </message>
    <message>
        <source>App path：D:/Games/Launcher/game.exe</source>
        <translation>Путь：D:/Games/Launcher/game.exe</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Режим ПО</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Встроенная память</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <source>FN(无效)</source>
        <translation>FN (откл.)</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Сделать FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Log infomsg</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Эффект подсветки</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Игровой режим</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Назначения</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Настройка DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Экранная клавиатура</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор вкл./выкл.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперская</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>No sound server: music lighting needs PulseAudio or PipeWire</source>
        <translation>Нет звукового сервера: для светомузыки нужен PulseAudio или PipeWire</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Set light effect failed</source>
        <translation>Не удалось задать эффект</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Имя подсветки не может быть пустым</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Имя подсветки изменено</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 снова отвечает</translation>
    </message>
    <message>
        <source>%1 is not answering; the program keeps trying to open it again</source>
        <translation>%1 не отвечает; программа пытается открыть его снова</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Цикл DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперёд (Л)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад (Л)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперёд (П)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад (П)</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Ошибка операции</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Смена профиля</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Сначала откройте устройство!</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Сначала выберите клавишу!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Эффект подсветки задан</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Подсветка включена</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Подсветка выключена</translation>
    </message>
    <message>
        <source>Open light failed</source>
        <translation>Не удалось включить подсветку</translation>
    </message>
    <message>
        <source>Close light failed</source>
        <translation>Не удалось выключить подсветку</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Включён режим встроенной памяти, сначала выйдите из него</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Не удалось добавить профиль</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Достигнуто максимальное число профилей</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Профиль добавлен</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Открыть файл профиля</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файлы профилей (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Сначала выберите файл</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>Файл слишком велик или сложен для импорта</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не удалось импортировать профиль</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не удалось экспортировать профиль</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Нужен хотя бы один профиль</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Не удалось удалить профиль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Не удалось изменить профиль</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Профиль изменён</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Не удалось сбросить профиль</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Профиль сброшен</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Сбросить текущий профиль?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профиль 1</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Аврора</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Отклик</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авторябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Салют</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Имя клавиатуры</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Настройки записаны в клавиатуру</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не удалось записать настройки, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>A download is running, please wait</source>
        <translation>Идёт запись, подождите</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 macro keys, please remove some</source>
        <translation>Клавиатура хранит не более %1 клавиш с макросами, удалите лишние</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 events per macro, please shorten the macro</source>
        <translation>Клавиатура хранит не более %1 события в макросе, сократите макрос</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Имя конфигурации не может быть пустым</translation>
    </message>
    <message>
        <source>Another config has this name</source>
        <translation>Конфигурация с таким именем уже есть</translation>
    </message>
    <message>
        <source>Config name can&apos;t be only digits</source>
        <translation>Имя конфигурации не может состоять только из цифр</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Слишком длинное имя конфигурации</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Не удалось переименовать конфигурацию</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Конфигурация переименована</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Устройство не поддерживает режим встроенной памяти</translation>
    </message>
    <message>
        <source>The onboard configs could not be saved</source>
        <translation>Не удалось сохранить конфигурации встроенной памяти</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Не удалось создать конфигурацию</translation>
    </message>
    <message>
        <source>The config list is full: %L1 configs</source>
        <translation>Список конфигураций заполнен: %L1 конфигураций</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Конфигурация создана</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Не удалось применить раскладку</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Раскладка применена</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>The file holds no config</source>
        <translation>В файле нет конфигураций</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Нужна хотя бы одна конфигурация</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Не удалось удалить конфигурацию</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Конфигурация удалена</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Сохранить назначение клавиши FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Сохранить назначение клавиши FN1?</translation>
    </message>
    <message>
        <source>Clean layer failed</source>
        <translation>Не удалось очистить слой</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Слой очищен</translation>
    </message>
    <message>
        <source>Empty the key failed</source>
        <translation>Не удалось очистить клавишу</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Клавиша очищена</translation>
    </message>
    <message>
        <source>Set FN1 key failed</source>
        <translation>Не удалось назначить клавишу FN1</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Клавиша FN назначена</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Клавиша FN1 назначена</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Заводские настройки восстановлены</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Не удалось восстановить заводские настройки</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The onboard config is missing, nothing was downloaded</source>
        <translation>Конфигурация встроенной памяти отсутствует, ничего не записано</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Не удалось записать настройки в %1, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>The file holds no profile</source>
        <translation>В файле нет профиля</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Настройки записаны в %1</translation>
    </message>
    <message>
        <source>The file is not a readable profile file</source>
        <translation>Файл не является читаемым файлом профиля</translation>
    </message>
    <message>
        <source>This is a mouse profile, it cannot be imported for a keyboard</source>
        <translation>Это профиль мыши, его нельзя импортировать для клавиатуры</translation>
    </message>
    <message>
        <source>This is a keyboard profile, it cannot be imported for a mouse</source>
        <translation>Это профиль клавиатуры, его нельзя импортировать для мыши</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, серийный номер %2</translation>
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
        <translation>Снайпер</translation>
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
        <translation>О прошивке</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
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
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Нажмите клавиши</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Отключение клавиши</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>Клавиша отключена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Путь：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Программы (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введите текст…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Связь</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор вкл./выкл.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Назначить макрос</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Повторов: 1, 2, 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Binding</source>
        <translation>Назначен</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Group </source>
        <translation>Макросы </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записанная</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>После события</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Перед событием</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введите задержку</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Сначала выберите место</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел числа событий</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Не удалось вставить</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Сначала выберите макрос</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Запись макроса очищена</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Не удалось очистить запись</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос добавлен</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Не удалось добавить макрос</translation>
    </message>
    <message>
        <source>The macro library is full: %L1 macros</source>
        <translation>Библиотека макросов заполнена: %L1 макросов</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not imported: it has %L2 events, a macro holds at most %L3</source>
        <translation>Макрос «%1» не импортирован: в нём %L2 событий, а макрос вмещает не более %L3</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Не удалось удалить макрос</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Имя макроса не может быть пустым</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Имя макроса изменено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Не удалось экспортировать макрос</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос экспортирован</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Открыть файл макроса</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файлы макросов (*.xml)</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>Файл слишком велик или сложен для импорта</translation>
    </message>
    <message>
        <source>The file holds no macro</source>
        <translation>В файле нет макросов</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос импортирован</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Не удалось импортировать макрос</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Запись макроса начата</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Запись макроса остановлена</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>Не удалось изменить</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Не удалось переместить</translation>
    </message>
    <message>
        <source>Save record macro failed</source>
        <translation>Не удалось сохранить запись</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the list was read again</source>
        <translation>Макроса больше нет в файле макросов; список прочитан заново</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording was kept as %1</source>
        <translation>Макроса больше нет в файле макросов; запись сохранена как %1</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording could not be saved</source>
        <translation>Макроса больше нет в файле макросов; не удалось сохранить запись</translation>
    </message>
    <message>
        <source>Please add a macro first</source>
        <translation>Сначала добавьте макрос</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>ГЛАВНАЯ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>МАКРОСЫ</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>СВЯЗЬ</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>Не удалось прочитать %1; он сохранён как %2, создан новый</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>&amp;Развернуть</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>The keyboard waits in update mode. Press Upgrade to write the firmware.</source>
        <translation>Клавиатура ожидает в режиме обновления. Нажмите «Обновить», чтобы записать прошивку.</translation>
    </message>
    <message>
        <source>The firmware image could not be read.</source>
        <translation>Не удалось прочитать образ прошивки.</translation>
    </message>
    <message>
        <source>The keyboard did not restart in update mode. Press Upgrade to try again.</source>
        <translation>Клавиатура не перезапустилась в режиме обновления. Нажмите «Обновить», чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to restart in update mode…</source>
        <translation>Ожидание перезапуска клавиатуры в режиме обновления…</translation>
    </message>
    <message>
        <source>The transfer broke off; starting again (attempt %1 of %2)…</source>
        <translation>Передача прервалась; она начинается заново (попытка %1 из %2)…</translation>
    </message>
    <message>
        <source>The firmware could not be written. The keyboard stays in update mode until it is upgraded: check its cable, then press Upgrade to try again.</source>
        <translation>Не удалось записать прошивку. Клавиатура остаётся в режиме обновления, пока её не обновят: проверьте кабель, затем нажмите «Обновить», чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>The upgrade was not started: it could not be noted in the settings.</source>
        <translation>Обновление не начато: его не удалось записать в настройки.</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>Не удалось записать обновление в %1 (возможно, диск заполнен или файл защищён от записи). Если обновление прервётся, клавиатура останется в режиме обновления, а после перезапуска программа не предложит ей прошивку снова. Всё равно обновить?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>Не удалось прочитать профиль %1; он сохранён как %2, создан новый</translation>
    </message>
    <message>
        <source>Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…</source>
        <translation>Другая клавиатура появилась в режиме обновления и оставлена без изменений. Ожидание перезапуска этой клавиатуры…</translation>
    </message>
    <message>
        <source>The keyboard was disconnected.</source>
        <translation>Клавиатура отключена.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(неизвестен)</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, or press Upgrade if it is this keyboard.</source>
        <translation>Клавиатура ожидает в режиме обновления на USB-порту %1; эта клавиатура была на порту %2. Подключите её снова к порту %2 или нажмите «Обновить», если это она.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about has left. Nothing was sent.</source>
        <translation>Клавиатура в режиме обновления, о которой был вопрос, отключена. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.</source>
        <translation>Клавиатура в режиме обновления, о которой был вопрос, больше не находится на USB-порту %1. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard&apos;s upgrade was noted. Nothing was sent.</source>
        <translation>Клавиатура в режиме обновления, о которой был вопрос, теперь находится на USB-порту %1, где записано обновление другой клавиатуры. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.</source>
        <translation>Клавиатуры ожидают в режиме обновления на USB-портах %1. Отключите все, кроме этой клавиатуры, затем нажмите «Обновить».</translation>
    </message>
    <message>
        <source>The keyboard&apos;s USB port cannot be read, so its update mode could not be told from another keyboard&apos;s. Nothing was sent.</source>
        <translation>USB-порт клавиатуры не удаётся прочитать, поэтому её режим обновления нельзя отличить от режима другой клавиатуры. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot be read was left alone.</source>
        <translation>Клавиатура не появилась в режиме обновления на своём USB-порту. Клавиатура в режиме обновления, порт которой не удаётся прочитать, оставлена без изменений.</translation>
    </message>
    <message>
        <source>No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.</source>
        <translation>Ни одна клавиатура не ожидает в режиме обновления. Подключите эту клавиатуру, затем нажмите «Обновить».</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is the keyboard in update mode this one?

If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %2 to it?</source>
        <translation>Клавиатура ожидает в режиме обновления на USB-порту %1. %2 была на USB-порту %3, когда её обновление прервалось. Это та клавиатура, что в режиме обновления?

Если это другая клавиатура, она получит чужую прошивку и может перестать работать. Записать на неё прошивку %2?</translation>
    </message>
    <message>
        <source>The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 and the readable notes stay</source>
        <translation>Список незавершённых обновлений прошивки в %1 был повреждён; файл сохранён как %2, читаемые записи оставлены</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>Не удалось записать обновление в %1: в нём уже %2 записей о прерванных обновлениях, больше он не хранит. Если обновление прервётся, клавиатура останется в режиме обновления, а после перезапуска программа не предложит ей прошивку снова. Всё равно обновить?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be saved: %2</source>
        <translation>Не удалось сохранить профиль %1: %2</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too, so the keyboard in update mode there may be either one.</source>
        <translation>На USB-порту %1 записано и обновление другой клавиатуры, поэтому ожидающая там в режиме обновления клавиатура может быть любой из них.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; it was there before the program started, so it may be another keyboard.</source>
        <translation>Клавиатура ожидает в режиме обновления на USB-порту %1, где было отмечено незавершённое обновление этой клавиатуры; она была там ещё до запуска программы, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted, but the program did not see this keyboard leave that port, so it may be another keyboard.</source>
        <translation>Клавиатура в режиме обновления появилась на USB-порту %1, где было отмечено незавершённое обновление этой клавиатуры, но программа не видела, как эта клавиатура покинула этот порт, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application mode, so it may be another keyboard.</source>
        <translation>Клавиатура в режиме обновления появилась на USB-порту %1 после того, как эта клавиатура снова ответила в обычном режиме, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode there may be another one.</source>
        <translation>К USB-порту %1 подключили другое устройство после того, как эта клавиатура его покинула, поэтому ожидающая там в режиме обновления клавиатура может быть другой.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be another keyboard.</source>
        <translation>Клавиатура в режиме обновления появилась на USB-порту %1 спустя долгое время после того, как эта клавиатура покинула этот порт, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off there, so it may be another keyboard.</source>
        <translation>Клавиатура в режиме обновления появилась на USB-порту %1 спустя долгое время после того, как там прервалась передача на эту клавиатуру, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so it may be another keyboard.</source>
        <translation>На USB-порту %1 найдена клавиатура в режиме обновления, но программа не видела, когда она там появилась, поэтому это может быть другая клавиатура.</translation>
    </message>
    <message>
        <source>%1 Press Upgrade only if it is this one.</source>
        <extracomment>Why the keyboard in update mode is asked about, then what to do.</extracomment>
        <translation>%1 Нажмите «Обновить», только если это она.</translation>
    </message>
    <message>
        <source>%1: %2

Is the keyboard in update mode this one? If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %1 to it?</source>
        <extracomment>A keyboard&apos;s name, why the keyboard in update mode on its port is asked about, then the question.</extracomment>
        <translation>%1: %2

Это та клавиатура, что в режиме обновления? Если это другая клавиатура, она получит чужую прошивку и может перестать работать. Записать на неё прошивку %1?</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits there in update mode is this one.</source>
        <translation>На USB-порту %1 записано и обновление другой клавиатуры. Нажмите «Обновить», только если ожидающая там в режиме обновления клавиатура — эта.</translation>
    </message>
    <message>
        <source>Settings, profiles and the log are not kept: the folder %1 could not be made</source>
        <translation>Настройки, профили и журнал не сохраняются: не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Settings and profiles are not kept: the folder %1 could not be made</source>
        <translation>Настройки и профили не сохраняются: не удалось создать папку %1</translation>
    </message>
    <message>
        <source>The log is not kept: the folder %1 could not be made</source>
        <translation>Журнал не сохраняется: не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Боковая: назад</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Боковая: вперёд</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперская</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Light Around</source>
        <translation>Подсветка корпуса</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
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
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Цикл DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперёд (Л)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад (Л)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперёд (П)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад (П)</translation>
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
        <translation>Свойства мыши:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125 Гц</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Гц</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Гц</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000 Гц</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить профиль</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Свойства мыши</translation>
    </message>
    <message>
        <source>No mouse settings command is set</source>
        <translation>Не задана команда настроек мыши</translation>
    </message>
    <message>
        <source>Mouse settings could not start: %1</source>
        <translation>Не удалось открыть настройки мыши: %1</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Откл. клавишу Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Откл. ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Откл. SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Откл. ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить профиль</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>No keyboard settings command is set</source>
        <translation>Не задана команда настроек клавиатуры</translation>
    </message>
    <message>
        <source>Keyboard settings could not start: %1</source>
        <translation>Не удалось открыть настройки клавиатуры: %1</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать при старте системы (свёрнуто)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Запускать в трее</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Закрывать в трей</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверить прошивку</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Магазин Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Нет устройств для обновления</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовая</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This language cannot be loaded</source>
        <translation>Не удалось загрузить этот язык</translation>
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
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Сохранить текущий режим подсветки в устройство?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Не отключайте устройство во время обновления прошивки!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Не удалось обновить</translation>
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
        <translation>X/Y разд.</translation>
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
        <translation>Не показано уведомлений: %1. Они записаны в дневной журнал %2</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log could not be opened, so they are not kept</source>
        <translation>Не показано уведомлений: %1. Дневной журнал не удалось открыть, поэтому они не сохранены</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 is full and does not hold them all</source>
        <translation>Не показано уведомлений: %1. Дневной журнал %2 заполнен и содержит не все из них</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 could not be written and does not hold them all</source>
        <translation>Не показано уведомлений: %1. Не удалось записать дневной журнал %2, он содержит не все из них</translation>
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
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Корейский/английский</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>larger than %1 KB (%2 bytes)</source>
        <translation>больше %1 КБ (%2 байт)</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>вложенным глубже %1 уровней</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>с элементом, у которого больше %1 атрибутов</translation>
    </message>
    <message>
        <source>made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)</source>
        <translation>состоящим более чем из %1 единиц (элементы, тексты, комментарии и прочая разметка считаются за %2, атрибуты — за 1)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>запись в него запрещена</translation>
    </message>
    <message>
        <source>the file would be %1</source>
        <translation>файл получился бы %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор вкл./выкл.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Боковая: вперёд</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Боковая: назад</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Смена профиля</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Нельзя переназначить</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Режим ПО:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;В режиме ПО назначения клавиш работают, только пока программа открыта. Они хранятся на компьютере и не записываются в клавиатуру.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Встроенная память:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>В режиме встроенной памяти интерактивные эффекты подсветки не работают.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Назначения клавиш записываются и хранятся в самой клавиатуре. Есть два слоя: основной и FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Основной слой:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажатие клавиши сразу отправляет её код.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Слой FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Выберите клавишу и сделайте её FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. Код отправляется вместе с нажатой клавишей FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Слои:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Основной слой.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Слой FN – заводские функции FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Слой FN1 – настраивается.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Cannot be remapped</source>
        <translation>Нельзя переназначить</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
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
        <translation>Очистить слой</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
</TS>
