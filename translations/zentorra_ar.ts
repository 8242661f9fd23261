<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="A11Y_CHARACTER">
        <source>{name}, {mood}</source>
        <translation>{name}، {mood}</translation>
    </message>
    <message id="A11Y_MOOD_CELEBRATE">
        <source>celebrating</source>
        <translation>يحتفل</translation>
    </message>
    <message id="A11Y_MOOD_HAPPY">
        <source>happy</source>
        <translation>سعيد</translation>
    </message>
    <message id="A11Y_MOOD_IDLE">
        <source>calm</source>
        <translation>هادئ</translation>
    </message>
    <message id="A11Y_MOOD_SAD">
        <source>sad</source>
        <translation>حزين</translation>
    </message>
    <message id="A11Y_MOOD_THINKING">
        <source>thinking</source>
        <translation>يفكّر</translation>
    </message>
    <message id="A11Y_MOOD_WELCOME">
        <source>waving hello</source>
        <translation>يلوّح مرحّبًا</translation>
    </message>
    <message id="A11Y_OFF">
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message id="A11Y_ON">
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message id="A11Y_POINTS">
        <source>{n} points</source>
        <translation>{n} نقطة</translation>
    </message>
    <message id="A11Y_PROGRESS">
        <source>Question {n} of {total}</source>
        <translation>السؤال {n} من {total}</translation>
    </message>
    <message id="A11Y_RIGHT">
        <source>Right answer</source>
        <translation>إجابة صحيحة</translation>
    </message>
    <message id="A11Y_SECTION">
        <source>{name}, {done} of {total} stages</source>
        <translation>{name}، {done} من {total} مراحل</translation>
    </message>
    <message id="A11Y_STAGE">
        <source>Stage {n}, {stars} of 3 stars</source>
        <translation>المرحلة {n}، {stars} من 3 نجوم</translation>
    </message>
    <message id="A11Y_STAGE_LOCKED">
        <source>Stage {n}, locked</source>
        <translation>المرحلة {n}، مقفلة</translation>
    </message>
    <message id="A11Y_STARS">
        <source>{n} of 3 stars</source>
        <translation>{n} من 3 نجوم</translation>
    </message>
    <message id="A11Y_STAR_EMPTY">
        <source>Star not earned</source>
        <translation>نجمة لم تُكسب</translation>
    </message>
    <message id="A11Y_STAR_FILLED">
        <source>Star earned</source>
        <translation>نجمة مكتسبة</translation>
    </message>
    <message id="A11Y_WRONG">
        <source>Wrong answer</source>
        <translation>إجابة خاطئة</translation>
    </message>
    <message id="ACCOUNT_CODE_CREATE">
        <source>Create code</source>
        <translation>أنشئ رمزًا</translation>
    </message>
    <message id="ACCOUNT_CODE_INFO">
        <source>Create a code to move your progress to another device.</source>
        <translation>أنشئ رمزًا لتنقل به تقدّمك إلى جهاز آخر.</translation>
    </message>
    <message id="ACCOUNT_CODE_REPLACES">
        <source>A new code replaces the previous one.</source>
        <translation>إنشاء رمز جديد يُلغي الرمز السابق.</translation>
    </message>
    <message id="ACCOUNT_CODE_TITLE">
        <source>Recovery code</source>
        <translation>رمز الاسترداد</translation>
    </message>
    <message id="ACCOUNT_COPIED">
        <source>Code copied</source>
        <translation>نُسخ الرمز</translation>
    </message>
    <message id="ACCOUNT_COPY">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="ACCOUNT_TITLE">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="ANSWER_CORRECT_WAS">
        <source>The answer was: {answer}</source>
        <translation>الإجابة الصحيحة: {answer}</translation>
    </message>
    <message id="ANSWER_OPTION">
        <source>Option {n}</source>
        <translation>الخيار {n}</translation>
    </message>
    <message id="ANSWER_SUBMIT">
        <source>Check</source>
        <translation>تحقّق</translation>
    </message>
    <message id="ANSWER_TYPE_HERE">
        <source>Type your answer</source>
        <translation>اكتب إجابتك هنا</translation>
    </message>
    <message id="ANSWER_UNDO">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="APP_TITLE">
        <source>Zentorra</source>
        <translation>زنتورا</translation>
    </message>
    <message id="APP_VERSION">
        <source>Version {v}</source>
        <translation>الإصدار {v}</translation>
    </message>
    <message id="CHARS_CHOSEN">
        <source>Chosen</source>
        <translation>مُختارة</translation>
    </message>
    <message id="CHARS_LOCKED">
        <source>Complete {n} stages to unlock</source>
        <translation>تُفتح بعد إكمال {n} من المراحل</translation>
    </message>
    <message id="CHARS_LOCKED_SHORT">
        <source>This character is still locked</source>
        <translation>هذه الشخصية ما زالت مقفلة</translation>
    </message>
    <message id="CHARS_PICK">
        <source>Choose</source>
        <translation>اختر</translation>
    </message>
    <message id="CHARS_TITLE">
        <source>Characters</source>
        <translation>الشخصيات</translation>
    </message>
    <message id="CHAR_BILO">
        <source>Bilo</source>
        <translation>بيلو</translation>
    </message>
    <message id="CHAR_BILO_DESC">
        <source>A cheerful friend who loves every kind of puzzle.</source>
        <translation>صديق مرح يحب كل أنواع الألغاز.</translation>
    </message>
    <message id="CHAR_MIRA">
        <source>Mira</source>
        <translation>ميرا</translation>
    </message>
    <message id="CHAR_MIRA_DESC">
        <source>Curious and quick, Mira spots every hidden detail.</source>
        <translation>ميرا فضولية وسريعة، تلاحظ كل تفصيل خفي.</translation>
    </message>
    <message id="CHAR_RAFI">
        <source>Rafi</source>
        <translation>رافي</translation>
    </message>
    <message id="CHAR_RAFI_DESC">
        <source>Rafi counts, measures and never gives up on a riddle.</source>
        <translation>رافي يعدّ ويقيس ولا يستسلم أمام أي لغز.</translation>
    </message>
    <message id="CHAR_SAMI">
        <source>Sami</source>
        <translation>سامي</translation>
    </message>
    <message id="CHAR_SAMI_DESC">
        <source>Wise Sami knows a story for every question.</source>
        <translation>سامي الحكيم يعرف حكاية لكل سؤال.</translation>
    </message>
    <message id="COMBO">
        <source>Combo ×{n}</source>
        <translation>سلسلة ×{n}</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="COMMON_CANCEL">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="COMMON_EXIT">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="CONNECTION_LOST">
        <source>No connection. Please try again.</source>
        <translation>لا يوجد اتصال. حاول مرة أخرى.</translation>
    </message>
    <message id="CONNECTION_NEEDED">
        <source>An internet connection is needed to continue.</source>
        <translation>نحتاج إلى اتصال بالإنترنت لنتابع.</translation>
    </message>
    <message id="CREDITS">
        <source>Made with love for curious minds.</source>
        <translation>صُنعت بحبّ للعقول الفضولية.</translation>
    </message>
    <message id="DELETE_CONFIRM">
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message id="DELETE_MESSAGE">
        <source>Your profile, points and progress will be erased for good. This cannot be undone.</source>
        <translation>سيُحذف ملفك ونقاطك وتقدّمك نهائيًا، ولا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="DELETE_TITLE">
        <source>Delete all data?</source>
        <translation>هل تريد حذف جميع البيانات؟</translation>
    </message>
    <message id="DIFF_FOUND">
        <source>Found {found} of {total}</source>
        <translation>الفروق المكتشفة: {found} من {total}</translation>
    </message>
    <message id="FEEDBACK_ALREADY_SCORED">
        <source>Already scored</source>
        <translation>نلت نقاطه من قبل</translation>
    </message>
    <message id="FEEDBACK_CORRECT">
        <source>Correct!</source>
        <translation>إجابة صحيحة!</translation>
    </message>
    <message id="FEEDBACK_TIMEOUT">
        <source>Time's up!</source>
        <translation>انتهى الوقت!</translation>
    </message>
    <message id="FEEDBACK_WRONG">
        <source>Not quite!</source>
        <translation>إجابة خاطئة!</translation>
    </message>
    <message id="HINT_BUTTON">
        <source>Hint ({n})</source>
        <translation>تلميح ({n})</translation>
    </message>
    <message id="HINT_BUY_CONFIRM">
        <source>Buy</source>
        <translation>اشترِ</translation>
    </message>
    <message id="HINT_BUY_MESSAGE">
        <source>You have no hints left. Buy one for {price} points?</source>
        <translation>نفدت تلميحاتك. هل تشتري تلميحًا بـ{price} نقطة؟</translation>
    </message>
    <message id="HINT_BUY_TITLE">
        <source>Buy a hint?</source>
        <translation>شراء تلميح؟</translation>
    </message>
    <message id="HINT_NONE">
        <source>You have no hints left</source>
        <translation>لم يبقَ لديك أي تلميح</translation>
    </message>
    <message id="HINT_NOT_USEFUL">
        <source>A hint won't help here</source>
        <translation>لن يفيدك التلميح هنا</translation>
    </message>
    <message id="HOUSE_AD_CLOSE">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="HOUSE_AD_MESSAGE">
        <source>New puzzles are waiting for you here.</source>
        <translation>ألغاز جديدة بانتظارك هنا.</translation>
    </message>
    <message id="HOUSE_AD_PLAY">
        <source>Let's play</source>
        <translation>هيا نلعب</translation>
    </message>
    <message id="HOUSE_AD_TITLE">
        <source>Have you tried this one?</source>
        <translation>هل جرّبت هذا القسم؟</translation>
    </message>
    <message id="LANG_AR">
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message id="LANG_EN">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="LANG_PICK_TITLE">
        <source>Choose your language</source>
        <translation>اختر لغتك</translation>
    </message>
    <message id="LANG_TR">
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message id="LEAVE_CONFIRM">
        <source>Leave</source>
        <translation>غادر</translation>
    </message>
    <message id="LEAVE_MESSAGE">
        <source>Your progress in this round will be lost.</source>
        <translation>سيضيع تقدّمك في هذه الجولة.</translation>
    </message>
    <message id="LEAVE_TITLE">
        <source>Leave the stage?</source>
        <translation>هل تغادر المرحلة؟</translation>
    </message>
    <message id="LEGAL_COMING">
        <source>The terms of use are coming soon</source>
        <translation>شروط الاستخدام قادمة قريبًا</translation>
    </message>
    <message id="LOADING">
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message id="MAP_PROGRESS">
        <source>{done} of {total} stages</source>
        <translation>المراحل: {done} من {total}</translation>
    </message>
    <message id="MAP_TITLE">
        <source>Sections</source>
        <translation>الأقسام</translation>
    </message>
    <message id="MEMORIZE_TITLE">
        <source>Memorise this!</source>
        <translation>احفظ ما تراه!</translation>
    </message>
    <message id="MENU_HELLO">
        <source>Hello, {name}!</source>
        <translation>مرحبًا يا {name}!</translation>
    </message>
    <message id="MENU_PLAY">
        <source>Play</source>
        <translation>العب</translation>
    </message>
    <message id="MENU_SETTINGS">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="MENU_SHOP">
        <source>Shop</source>
        <translation>المتجر</translation>
    </message>
    <message id="NICK_CONTINUE">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="NICK_ERR_CHARS">
        <source>Use only letters, numbers, spaces, _ and -</source>
        <translation>استخدم الحروف والأرقام والمسافات و_ و- فقط</translation>
    </message>
    <message id="NICK_ERR_LONG">
        <source>That name is too long (16 characters at most)</source>
        <translation>الاسم طويل جدًا (16 حرفًا على الأكثر)</translation>
    </message>
    <message id="NICK_ERR_SHORT">
        <source>That name is too short (at least 2 characters)</source>
        <translation>الاسم قصير جدًا (حرفان على الأقل)</translation>
    </message>
    <message id="NICK_PLACEHOLDER">
        <source>Your nickname</source>
        <translation>اسمك المستعار</translation>
    </message>
    <message id="NICK_TITLE">
        <source>What's your name?</source>
        <translation>ما اسمك؟</translation>
    </message>
    <message id="ONLINE_ONLY">
        <source>This works only with the online service.</source>
        <translation>هذه الميزة متاحة فقط مع الخدمة عبر الإنترنت.</translation>
    </message>
    <message id="RESTORE_BAD_CODE">
        <source>That code wasn't found</source>
        <translation>لم نعثر على هذا الرمز</translation>
    </message>
    <message id="RESTORE_CHECK">
        <source>Check code</source>
        <translation>تحقّق من الرمز</translation>
    </message>
    <message id="RESTORE_CONFIRM_MSG">
        <source>Restore the profile of {name} with {points} points and {stages} completed stages?</source>
        <translation>هل تستعيد ملف {name}؟ النقاط: {points}، المراحل المكتملة: {stages}.</translation>
    </message>
    <message id="RESTORE_DO">
        <source>Restore</source>
        <translation>استعِد</translation>
    </message>
    <message id="RESTORE_DONE">
        <source>Your progress is back!</source>
        <translation>عاد إليك تقدّمك!</translation>
    </message>
    <message id="RESTORE_INFO">
        <source>Enter the recovery code from your other device.</source>
        <translation>أدخل رمز الاسترداد الذي أنشأته على جهازك الآخر.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_MSG">
        <source>The progress on this device will be replaced and lost.</source>
        <translation>سيُستبدل التقدّم الموجود على هذا الجهاز ويضيع نهائيًا.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_TITLE">
        <source>Replace this device's progress?</source>
        <translation>هل تستبدل التقدّم على هذا الجهاز؟</translation>
    </message>
    <message id="RESTORE_TITLE">
        <source>Restore progress</source>
        <translation>استعادة التقدّم</translation>
    </message>
    <message id="RESTORE_TOO_MANY">
        <source>Too many tries. Please wait a little.</source>
        <translation>محاولات كثيرة جدًا. انتظر قليلًا ثم أعد المحاولة.</translation>
    </message>
    <message id="RESULT_BONUS">
        <source>Stage bonus</source>
        <translation>مكافأة المرحلة</translation>
    </message>
    <message id="RESULT_CORRECT">
        <source>Correct answers</source>
        <translation>إجابات صحيحة</translation>
    </message>
    <message id="RESULT_FAILED">
        <source>So close! Try again</source>
        <translation>اقتربت! حاول مرة أخرى</translation>
    </message>
    <message id="RESULT_NEXT">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="RESULT_PASSED">
        <source>Well done!</source>
        <translation>أحسنت!</translation>
    </message>
    <message id="RESULT_PENDING">
        <source>Saved on this device; it will be sent when you are back online.</source>
        <translation>حُفظت النتيجة على جهازك، وستُرسل عند عودة الاتصال.</translation>
    </message>
    <message id="RESULT_POINTS">
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message id="RESULT_REPLAY">
        <source>Play again</source>
        <translation>العب مجددًا</translation>
    </message>
    <message id="RESULT_REPLAY_NOTE">
        <source>You already earned the points for these questions.</source>
        <translation>سبق أن نلت نقاط هذه الأسئلة.</translation>
    </message>
    <message id="RESULT_STAGES">
        <source>Stages</source>
        <translation>المراحل</translation>
    </message>
    <message id="RESULT_WRONG">
        <source>Wrong answers</source>
        <translation>إجابات خاطئة</translation>
    </message>
    <message id="SAVING">
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message id="SECTION_COLORS">
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message id="SECTION_DIFFERENCES">
        <source>Spot the difference</source>
        <translation>اكتشف الفروق</translation>
    </message>
    <message id="SECTION_GENERAL">
        <source>General knowledge</source>
        <translation>معلومات عامة</translation>
    </message>
    <message id="SECTION_LOGIC">
        <source>Logic</source>
        <translation>المنطق</translation>
    </message>
    <message id="SECTION_MATH">
        <source>Maths</source>
        <translation>الرياضيات</translation>
    </message>
    <message id="SECTION_MEMORY">
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message id="SECTION_SCIENCE">
        <source>Science</source>
        <translation>العلوم</translation>
    </message>
    <message id="SECTION_WORDS">
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message id="SERVER_ERROR">
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. حاول مرة أخرى.</translation>
    </message>
    <message id="SETTINGS_DELETE">
        <source>Delete all data</source>
        <translation>حذف جميع البيانات</translation>
    </message>
    <message id="SETTINGS_LANGUAGE">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="SETTINGS_NOTIFICATIONS">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="SETTINGS_PRIVACY">
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="SETTINGS_REDUCED_MOTION">
        <source>Reduce motion</source>
        <translation>تقليل الحركة</translation>
    </message>
    <message id="SETTINGS_RELAXED_TIME">
        <source>Relaxed time limits</source>
        <translation>وقت أطول للإجابة</translation>
    </message>
    <message id="SETTINGS_RESTORE">
        <source>Account recovery</source>
        <translation>استرداد الحساب</translation>
    </message>
    <message id="SETTINGS_SOUND">
        <source>Sound effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message id="SETTINGS_TERMS">
        <source>Terms of use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="SETTINGS_TITLE">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="SHOP_BOUGHT">
        <source>Hint bought!</source>
        <translation>اشتريت تلميحًا!</translation>
    </message>
    <message id="SHOP_BUY">
        <source>Buy for {price}</source>
        <translation>اشترِ بـ{price}</translation>
    </message>
    <message id="SHOP_HINT_DESC">
        <source>A hint removes wrong options, reveals a letter or shows a difference.</source>
        <translation>التلميح يحذف خيارات خاطئة أو يكشف حرفًا أو يُظهر اختلافًا.</translation>
    </message>
    <message id="SHOP_HINT_TITLE">
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message id="SHOP_NOT_ENOUGH">
        <source>Not enough points</source>
        <translation>نقاطك لا تكفي</translation>
    </message>
    <message id="SHOP_OWNED">
        <source>You have: {n}</source>
        <translation>لديك: {n}</translation>
    </message>
    <message id="SPLASH_STUDIO">
        <source>Zentorra Studio</source>
        <translation>استوديو زنتورا</translation>
    </message>
    <message id="STAGE_LOCKED">
        <source>Finish the previous stage first</source>
        <translation>أكمل المرحلة السابقة أولًا</translation>
    </message>
    <message id="STAGE_NOT_READY">
        <source>This stage is coming soon</source>
        <translation>هذه المرحلة قادمة قريبًا</translation>
    </message>
    <message id="STAGE_SUMMARY">
        <source>{done}/{total} stages · {stars}/{max} stars</source>
        <translation>المراحل {done}/{total} · النجوم {stars}/{max}</translation>
    </message>
</context>
</TS>
