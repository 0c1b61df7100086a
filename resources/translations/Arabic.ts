<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>كل الألوان</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>لون التأثير</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>خافت</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>ساطع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>关联：</source>
        <translation>مرتبط:</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>تعيين ملف تعريف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين مفتاح</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>إعادة التعيين إلى أي مفتاح؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التكرار</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء ضغط المفتاح</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي: تقدم</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي: رجوع</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>ماكرو:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>ملف التعريف:</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>لم تتم إضافة وظائف مخصصة</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Not answering: the program keeps trying to open it again.</source>
        <translation>لا يستجيب: يواصل البرنامج محاولة فتحه.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>测试按键</source>
        <translation>اختبار المفاتيح</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>التعريفات </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>ربط ملف التعريف ببرنامج</translation>
    </message>
    <message>
        <source>App path：D:/Games/Launcher/game.exe</source>
        <translation>مسار البرنامج：D:/Games/Launcher/game.exe</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>وضع البرنامج</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>الذاكرة الداخلية</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <source>FN(无效)</source>
        <translation>FN (معطل)</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>تعيين FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>مزامنة الإضاءة</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Log infomsg</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>استعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>القائمة المخصصة</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>إعداد DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>لوحة مفاتيح الشاشة</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التكرار</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء ضغط المفتاح</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>No sound server: music lighting needs PulseAudio or PipeWire</source>
        <translation>لا يوجد خادم صوت: إضاءة الموسيقى تحتاج PulseAudio أو PipeWire</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Set light effect failed</source>
        <translation>فشل ضبط تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>لا يمكن ترك اسم الإضاءة فارغًا</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>تم تغيير اسم الإضاءة</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 يستجيب مجددًا</translation>
    </message>
    <message>
        <source>%1 is not answering; the program keeps trying to open it again</source>
        <translation>%1 لا يستجيب؛ يواصل البرنامج محاولة فتحه</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>تبديل DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>للأمام (ي)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>للخلف (ي)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>للأمام (م)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>للخلف (م)</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل برنامج</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>افتح الجهاز أولًا!</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>اختر مفتاحًا أولًا!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>تم ضبط تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>تم تشغيل الإضاءة</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>تم إطفاء الإضاءة</translation>
    </message>
    <message>
        <source>Open light failed</source>
        <translation>فشل تشغيل الإضاءة</translation>
    </message>
    <message>
        <source>Close light failed</source>
        <translation>فشل إطفاء الإضاءة</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>وضع الذاكرة الداخلية مفعّل، اخرج منه أولًا</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>فشلت إضافة ملف التعريف</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>تم بلوغ الحد الأقصى لعدد ملفات التعريف</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>تمت إضافة ملف التعريف</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>فتح ملف التعريف</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>ملفات التعريف (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>اختر ملف الاستيراد أولًا</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>الملف كبير جدًا أو متداخل بعمق ولا يمكن استيراده</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>تم استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>فشل استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>اختر مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>تم تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>فشل تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>يجب الإبقاء على ملف تعريف واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>فشل حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>تم حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>البرامج (*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>لا يمكن ترك اسم ملف التعريف فارغًا</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>فشل تعديل ملف التعريف</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>تم تعديل ملف التعريف</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>فشلت إعادة تعيين ملف التعريف</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>تمت إعادة تعيين ملف التعريف</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة تعيين ملف التعريف الحالي؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>ملف التعريف 1</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفس</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>الشفق</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموج</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>اسم لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>تم تنزيل الإعدادات إلى لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>فشل تنزيل الإعدادات، حاول مرة أخرى</translation>
    </message>
    <message>
        <source>A download is running, please wait</source>
        <translation>التنزيل جارٍ، يرجى الانتظار</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 macro keys, please remove some</source>
        <translation>تتسع لوحة المفاتيح لـ %1 مفاتيح ماكرو كحد أقصى، احذف بعضها</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 events per macro, please shorten the macro</source>
        <translation>تتسع لوحة المفاتيح لـ %1 حدثًا لكل ماكرو كحد أقصى، اختصر الماكرو</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>لا يمكن ترك اسم الإعداد فارغًا</translation>
    </message>
    <message>
        <source>Another config has this name</source>
        <translation>يوجد إعداد آخر بهذا الاسم</translation>
    </message>
    <message>
        <source>Config name can&apos;t be only digits</source>
        <translation>لا يمكن أن يتكون اسم الإعداد من أرقام فقط</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>اسم الإعداد طويل جدًا</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>فشل تغيير اسم الإعداد</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>تم تغيير اسم الإعداد</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>الجهاز لا يدعم وضع الذاكرة الداخلية</translation>
    </message>
    <message>
        <source>The onboard configs could not be saved</source>
        <translation>تعذر حفظ إعدادات الذاكرة الداخلية</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>فشل إنشاء الإعداد</translation>
    </message>
    <message>
        <source>The config list is full: %L1 configs</source>
        <translation>قائمة الإعدادات ممتلئة: %L1 إعداد</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>تم إنشاء الإعداد</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>فشل تطبيق التخطيط</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>تم تطبيق التخطيط</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The file holds no config</source>
        <translation>لا يحتوي الملف على إعداد</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>يجب الإبقاء على إعداد واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>فشل حذف الإعداد</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>تم حذف الإعداد</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>هل تريد الإبقاء على إعداد مفتاح FN؟</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>هل تريد الإبقاء على إعداد مفتاح FN1؟</translation>
    </message>
    <message>
        <source>Clean layer failed</source>
        <translation>فشل مسح الطبقة</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>تم مسح الطبقة</translation>
    </message>
    <message>
        <source>Empty the key failed</source>
        <translation>فشل إفراغ المفتاح</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>تم إفراغ المفتاح</translation>
    </message>
    <message>
        <source>Set FN1 key failed</source>
        <translation>فشل تعيين مفتاح FN1</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>تم تعيين مفتاح FN</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>تم تعيين مفتاح FN1</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>هل تريد استعادة ضبط المصنع؟</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>تمت استعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>فشلت استعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>The onboard config is missing, nothing was downloaded</source>
        <translation>إعداد الذاكرة الداخلية غير موجود، لم يُنزَّل شيء</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>فشل تنزيل الإعدادات إلى %1، حاول مرة أخرى</translation>
    </message>
    <message>
        <source>The file holds no profile</source>
        <translation>لا يحتوي الملف على ملف تعريف</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>تم تنزيل الإعدادات إلى %1</translation>
    </message>
    <message>
        <source>The file is not a readable profile file</source>
        <translation>الملف ليس ملف تعريف قابلًا للقراءة</translation>
    </message>
    <message>
        <source>This is a mouse profile, it cannot be imported for a keyboard</source>
        <translation>هذا ملف تعريف لفأرة، ولا يمكن استيراده للوحة مفاتيح</translation>
    </message>
    <message>
        <source>This is a keyboard profile, it cannot be imported for a mouse</source>
        <translation>هذا ملف تعريف للوحة مفاتيح، ولا يمكن استيراده لفأرة</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1، الرقم التسلسلي %2</translation>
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
        <translation>قنص</translation>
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
        <translation>معلومات البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>تعذر فتح %1</translation>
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
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>اضغط المفاتيح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>تعطيل المفتاح</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>المفتاح معطل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>مسار البرنامج：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>البرامج (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>أدخل النص…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>الربط</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>طريقة التشغيل</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التكرار</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء ضغط المفتاح</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>عدد المرات</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>عدد المرات 1، 2، 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Binding</source>
        <translation>مرتبط</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Group </source>
        <translation>الماكرو </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>إعداد التأخير</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>التأخير المسجل</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>بلا تأخير</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>تأخير ثابت</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>مللي ث</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>التسجيل فارغ</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>بعد الحدث</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>قبل الحدث</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>حدث لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>حدث الماوس</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>اضغط مفتاحًا</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>أدخل قيمة التأخير</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>اختر موضعًا أولًا</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>تم بلوغ الحد الأقصى للأحداث</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>فشل الإدراج</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>تم الإدراج</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>تم التعديل</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>اختر ماكرو أولًا</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>تم مسح تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>فشل مسح تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>تمت إضافة الماكرو</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>فشلت إضافة الماكرو</translation>
    </message>
    <message>
        <source>The macro library is full: %L1 macros</source>
        <translation>مكتبة الماكرو ممتلئة: %L1 ماكرو</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not imported: it has %L2 events, a macro holds at most %L3</source>
        <translation>لم يتم استيراد الماكرو &quot;%1&quot;: يحتوي على %L2 حدثًا، والحد الأقصى للماكرو %L3</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>فشل حذف الماكرو</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>تم حذف الماكرو</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>لا يمكن ترك اسم الماكرو فارغًا</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>تم تغيير اسم الماكرو</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>اختر مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>فشل تصدير الماكرو</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>تم تصدير الماكرو</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو (*.xml)</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>الملف كبير جدًا أو متداخل بعمق ولا يمكن استيراده</translation>
    </message>
    <message>
        <source>The file holds no macro</source>
        <translation>لا يحتوي الملف على ماكرو</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>تم استيراد الماكرو</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>فشل استيراد الماكرو</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>بدأ تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>توقف تسجيل الماكرو</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 مللي ث</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>فشل التعديل</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Save record macro failed</source>
        <translation>فشل حفظ تسجيل الماكرو</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the list was read again</source>
        <translation>لم يعد الماكرو موجودًا في ملف الماكرو؛ تمت إعادة قراءة القائمة</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording was kept as %1</source>
        <translation>لم يعد الماكرو موجودًا في ملف الماكرو؛ تم الاحتفاظ بالتسجيل باسم %1</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording could not be saved</source>
        <translation>لم يعد الماكرو موجودًا في ملف الماكرو؛ تعذّر حفظ التسجيل</translation>
    </message>
    <message>
        <source>Please add a macro first</source>
        <translation>أضف ماكرو أولًا</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>الماكرو</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>تعذرت قراءة %1؛ حُفظ باسم %2 وأُنشئ ملف جديد</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>تعذر حفظ %1: %2</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>تكبير(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <source>The keyboard waits in update mode. Press Upgrade to write the firmware.</source>
        <translation>لوحة المفاتيح في انتظار وضع التحديث. اضغط «ترقية» لكتابة البرنامج الثابت.</translation>
    </message>
    <message>
        <source>The firmware image could not be read.</source>
        <translation>تعذرت قراءة صورة البرنامج الثابت.</translation>
    </message>
    <message>
        <source>The keyboard did not restart in update mode. Press Upgrade to try again.</source>
        <translation>لم تُعِد لوحة المفاتيح التشغيل في وضع التحديث. اضغط «ترقية» للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to restart in update mode…</source>
        <translation>في انتظار إعادة تشغيل لوحة المفاتيح في وضع التحديث…</translation>
    </message>
    <message>
        <source>The transfer broke off; starting again (attempt %1 of %2)…</source>
        <translation>انقطع النقل؛ يبدأ من جديد (المحاولة %1 من %2)…</translation>
    </message>
    <message>
        <source>The firmware could not be written. The keyboard stays in update mode until it is upgraded: check its cable, then press Upgrade to try again.</source>
        <translation>تعذرت كتابة البرنامج الثابت. تبقى لوحة المفاتيح في وضع التحديث حتى تتم ترقيتها: افحص الكابل، ثم اضغط «ترقية» للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The upgrade was not started: it could not be noted in the settings.</source>
        <translation>لم تبدأ الترقية: تعذر تسجيلها في الإعدادات.</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>تعذر تسجيل الترقية في %1 (قد يكون القرص ممتلئًا أو الملف محميًا من الكتابة). إذا انقطعت الترقية، تبقى لوحة المفاتيح في وضع التحديث، وبعد إعادة التشغيل لن يعرض البرنامج عليها البرنامج الثابت مرة أخرى. هل تريد الترقية على أي حال؟</translation>
    </message>
    <message>
        <source>The profile of %1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>تعذّرت قراءة ملف التعريف الخاص بـ %1؛ تم الاحتفاظ به باسم %2 وإنشاء ملف جديد</translation>
    </message>
    <message>
        <source>Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…</source>
        <translation>ظهرت لوحة مفاتيح أخرى في وضع التحديث وتُركت دون تغيير. في انتظار إعادة تشغيل لوحة المفاتيح هذه…</translation>
    </message>
    <message>
        <source>The keyboard was disconnected.</source>
        <translation>تم فصل لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(غير معروف)</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, or press Upgrade if it is this keyboard.</source>
        <translation>توجد لوحة مفاتيح تنتظر في وضع التحديث على منفذ USB %1؛ كانت هذه اللوحة على المنفذ %2. أعد توصيلها بالمنفذ %2، أو اضغط ترقية إذا كانت هي هذه اللوحة.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about has left. Nothing was sent.</source>
        <translation>لوحة المفاتيح في وضع التحديث التي كان السؤال عنها قد فُصلت. لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.</source>
        <translation>لوحة المفاتيح في وضع التحديث التي كان السؤال عنها لم تعد على منفذ USB %1. لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard&apos;s upgrade was noted. Nothing was sent.</source>
        <translation>لوحة المفاتيح في وضع التحديث التي كان السؤال عنها موجودة الآن على منفذ USB %1، حيث سُجّلت ترقية لوحة مفاتيح أخرى. لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.</source>
        <translation>توجد لوحات مفاتيح تنتظر في وضع التحديث على منافذ USB %1. افصل الجميع عدا هذه اللوحة، ثم اضغط ترقية.</translation>
    </message>
    <message>
        <source>The keyboard&apos;s USB port cannot be read, so its update mode could not be told from another keyboard&apos;s. Nothing was sent.</source>
        <translation>تتعذر قراءة منفذ USB للوحة المفاتيح، لذا لا يمكن تمييز وضع التحديث الخاص بها عن لوحة أخرى. لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot be read was left alone.</source>
        <translation>لم تظهر لوحة المفاتيح في وضع التحديث على منفذ USB الخاص بها. تُركت لوحة مفاتيح في وضع التحديث يتعذر قراءة منفذها دون تغيير.</translation>
    </message>
    <message>
        <source>No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.</source>
        <translation>لا توجد لوحة مفاتيح تنتظر في وضع التحديث. وصّل هذه اللوحة، ثم اضغط ترقية.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is the keyboard in update mode this one?

If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %2 to it?</source>
        <translation>توجد لوحة مفاتيح تنتظر في وضع التحديث على منفذ USB %1. كانت %2 على منفذ USB %3 عندما انقطعت ترقيتها. هل لوحة المفاتيح في وضع التحديث هي هذه؟

إذا كانت لوحة أخرى فستتلقى برنامجًا ثابتًا خاطئًا وقد تتوقف عن العمل. هل تريد كتابة البرنامج الثابت لـ %2 عليها؟</translation>
    </message>
    <message>
        <source>The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 and the readable notes stay</source>
        <translation>كانت قائمة ترقيات البرنامج الثابت غير المكتملة في %1 تالفة؛ حُفظ الملف باسم %2 وبقيت الملاحظات المقروءة</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>تعذر تسجيل الترقية في %1: فهو يحتوي بالفعل على %2 ملاحظة لترقيات انقطعت، وهو أقصى ما يحتفظ به. إذا انقطعت الترقية، تبقى لوحة المفاتيح في وضع التحديث، وبعد إعادة التشغيل لن يعرض البرنامج عليها البرنامج الثابت مرة أخرى. هل تريد الترقية على أي حال؟</translation>
    </message>
    <message>
        <source>The profile of %1 could not be saved: %2</source>
        <translation>تعذّر حفظ ملف التعريف الخاص بـ %1: %2</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too, so the keyboard in update mode there may be either one.</source>
        <translation>تم تسجيل ترقية لوحة مفاتيح أخرى على منفذ USB %1 أيضًا، لذا قد تكون لوحة المفاتيح التي تنتظر هناك في وضع التحديث أيًّا منهما.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; it was there before the program started, so it may be another keyboard.</source>
        <translation>توجد لوحة مفاتيح تنتظر في وضع التحديث على منفذ USB %1، حيث سُجّلت ترقية غير مكتملة لهذه اللوحة؛ وكانت هناك قبل بدء البرنامج، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted, but the program did not see this keyboard leave that port, so it may be another keyboard.</source>
        <translation>ظهرت لوحة مفاتيح في وضع التحديث على منفذ USB %1، حيث سُجّلت ترقية غير مكتملة لهذه اللوحة، لكن البرنامج لم يرَ هذه اللوحة تغادر ذلك المنفذ، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application mode, so it may be another keyboard.</source>
        <translation>ظهرت لوحة مفاتيح في وضع التحديث على منفذ USB %1 بعد أن عادت هذه اللوحة للاستجابة في وضع التطبيق، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode there may be another one.</source>
        <translation>تم توصيل جهاز آخر بمنفذ USB %1 بعد أن غادرته هذه اللوحة، لذا قد تكون لوحة المفاتيح التي تنتظر هناك في وضع التحديث لوحة أخرى.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be another keyboard.</source>
        <translation>ظهرت لوحة مفاتيح في وضع التحديث على منفذ USB %1 بعد وقت طويل من مغادرة هذه اللوحة لذلك المنفذ، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off there, so it may be another keyboard.</source>
        <translation>ظهرت لوحة مفاتيح في وضع التحديث على منفذ USB %1 بعد وقت طويل من انقطاع النقل إلى هذه اللوحة هناك، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so it may be another keyboard.</source>
        <translation>عُثر على لوحة مفاتيح في وضع التحديث على منفذ USB %1، لكن البرنامج لم يرَ متى وصلت إلى هناك، لذا قد تكون لوحة مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>%1 Press Upgrade only if it is this one.</source>
        <extracomment>Why the keyboard in update mode is asked about, then what to do.</extracomment>
        <translation>%1 اضغط ترقية فقط إذا كانت هي هذه اللوحة.</translation>
    </message>
    <message>
        <source>%1: %2

Is the keyboard in update mode this one? If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %1 to it?</source>
        <extracomment>A keyboard&apos;s name, why the keyboard in update mode on its port is asked about, then the question.</extracomment>
        <translation>%1: %2

هل لوحة المفاتيح في وضع التحديث هي هذه؟ إذا كانت لوحة أخرى فستتلقى برنامجًا ثابتًا خاطئًا وقد تتوقف عن العمل. هل تريد كتابة البرنامج الثابت لـ %1 عليها؟</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits there in update mode is this one.</source>
        <translation>تم تسجيل ترقية لوحة مفاتيح أخرى على منفذ USB %1 أيضًا. اضغط ترقية فقط إذا كانت لوحة المفاتيح التي تنتظر هناك في وضع التحديث هي هذه اللوحة.</translation>
    </message>
    <message>
        <source>Settings, profiles and the log are not kept: the folder %1 could not be made</source>
        <translation>لا يتم الاحتفاظ بالإعدادات وملفات التعريف والسجل: تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Settings and profiles are not kept: the folder %1 could not be made</source>
        <translation>لا يتم الاحتفاظ بالإعدادات وملفات التعريف: تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>The log is not kept: the folder %1 could not be made</source>
        <translation>لا يتم الاحتفاظ بالسجل: تعذّر إنشاء المجلد %1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>زر الماوس</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي: رجوع</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي: تقدم</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Light Around</source>
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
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
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>تبديل DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>للأمام (ي)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>للخلف (ي)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>للأمام (م)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>للخلف (م)</translation>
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
        <translation>خصائص الماوس:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125هرتز</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250هرتز</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500هرتز</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000هرتز</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>خصائص الماوس</translation>
    </message>
    <message>
        <source>No mouse settings command is set</source>
        <translation>لم يُحدد أمر إعدادات الماوس</translation>
    </message>
    <message>
        <source>Mouse settings could not start: %1</source>
        <translation>تعذر تشغيل إعدادات الماوس: %1</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <source>No keyboard settings command is set</source>
        <translation>لم يُحدد أمر إعدادات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard settings could not start: %1</source>
        <translation>تعذر تشغيل إعدادات لوحة المفاتيح: %1</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>التشغيل عند بدء النظام (مصغّرًا)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>البدء مصغّرًا في شريط المهام</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>الإغلاق إلى شريط المهام</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>فحص البرنامج الثابت</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>متجر Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>لا توجد أجهزة قابلة للترقية</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>تم حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>فشل حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكنة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتحة</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>زرقاء</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردية</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This language cannot be loaded</source>
        <translation>تعذّر تحميل هذه اللغة</translation>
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
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>هل تريد حفظ وضع الإضاءة الحالي في الجهاز؟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء ترقية البرنامج الثابت!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>تمت الترقية بنجاح</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>فشلت الترقية</translation>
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
        <translation>تفعيل X/Y</translation>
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
        <translation>إشعارات لم تُعرض: %1. وهي في السجل اليومي %2</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log could not be opened, so they are not kept</source>
        <translation>إشعارات لم تُعرض: %1. تعذّر فتح السجل اليومي، لذا لم تُحفظ</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 is full and does not hold them all</source>
        <translation>إشعارات لم تُعرض: %1. السجل اليومي %2 ممتلئ ولا يحتويها كلها</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 could not be written and does not hold them all</source>
        <translation>إشعارات لم تُعرض: %1. تعذّرت الكتابة في السجل اليومي %2 ولا يحتويها كلها</translation>
    </message>
</context>
<context>
    <name>InterfaceDirection</name>
    <message>
        <source>LTR</source>
        <comment>The direction in which this language is written: LTR (left to right) or RTL (right to left)</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>الكورية/الإنجليزية</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>الجهاز:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>تقدم الترقية:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>larger than %1 KB (%2 bytes)</source>
        <translation>أكبر من %1 كيلوبايت (%2 بايت)</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>متداخلًا بعمق يتجاوز %1 مستوى</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>محتويًا على عنصر بأكثر من %1 سمة</translation>
    </message>
    <message>
        <source>made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)</source>
        <translation>مكوّنًا من أكثر من %1 وحدة (تُحسب العناصر والنصوص والتعليقات وسائر الترميز %2 لكل منها، والسمات 1)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لا توجد مساحة متبقية على الجهاز</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>لا يُسمح بالكتابة فيه</translation>
    </message>
    <message>
        <source>the file would be %1</source>
        <translation>سيكون الملف %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التكرار</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء ضغط المفتاح</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي: تقدم</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي: رجوع</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>ملف التعريف:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل برنامج</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>لا يمكن إعادة تعيينه</translation>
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
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة تسمية</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>وضع البرنامج:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;في وضع البرنامج، لا تعمل المفاتيح المخصصة إلا والبرنامج مفتوح. يُحفظ التخصيص على الكمبيوتر فقط ولا يمكن تنزيله إلى لوحة المفاتيح.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>الذاكرة الداخلية:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>في وضع الذاكرة الداخلية لا تعمل تأثيرات الإضاءة التفاعلية.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمكن تنزيل تخصيص المفاتيح وحفظه في لوحة المفاتيح نفسها. توجد طبقتان: الطبقة الافتراضية وطبقة FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>الطبقة الافتراضية:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اضغط المفتاح مباشرةً لإرسال رمزه.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>طبقة FN1:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. اختر مفتاحًا واجعله FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. يُرسل الرمز عند الضغط مع مفتاح FN1 المخصص.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>الطبقات:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>الطبقة الافتراضية.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>طبقة FN – وظائف FN المضبوطة في المصنع.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>طبقة FN1 – قابلة للتخصيص.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Cannot be remapped</source>
        <translation>لا يمكن إعادة تعيينه</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>إنشاء جديد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة تسمية</translation>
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
        <translation>مسح الطبقة</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة تسمية</translation>
    </message>
</context>
</TS>
