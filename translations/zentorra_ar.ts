<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="A11Y_CHARACTER">
        <source>{name}, {mood}</source>
        <translation>{name}، {mood}</translation>
    </message>
    <message id="A11Y_DIFFERENCE_FOUND">
        <source>Found: {place}</source>
        <translation>تم العثور عليه: {place}</translation>
    </message>
    <message id="A11Y_FIGURE_OPTION">
        <source>Option {n}: {figure}</source>
        <translation>الخيار {n}: {figure}</translation>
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
    <message id="A11Y_PROGRESS">
        <source>Question {n} of {total}</source>
        <translation>السؤال {n} من {total}</translation>
    </message>
    <message id="A11Y_RIGHT">
        <source>Right answer</source>
        <translation>إجابة صحيحة</translation>
    </message>
    <message id="A11Y_SECTION" numerus="yes">
        <source>{name}, {done} of %n stage</source>
        <translation>
            <numerusform>{name}، {done} من %n مرحلة</numerusform>
            <numerusform>{name}، {done} من مرحلة واحدة</numerusform>
            <numerusform>{name}، {done} من مرحلتين</numerusform>
            <numerusform>{name}، {done} من %n مراحل</numerusform>
            <numerusform>{name}، {done} من %n مرحلة</numerusform>
            <numerusform>{name}، {done} من %n مرحلة</numerusform>
        </translation>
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
    <message id="ANSWER_YOURS_WAS">
        <source>Your answer: {answer}</source>
        <translation>إجابتك: {answer}</translation>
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
    <message id="CHARS_LOCKED" numerus="yes">
        <source>Complete %n stage to unlock</source>
        <translation>
            <numerusform>تُفتح بعد إكمال %n مرحلة</numerusform>
            <numerusform>تُفتح بعد إكمال مرحلة واحدة</numerusform>
            <numerusform>تُفتح بعد إكمال مرحلتين</numerusform>
            <numerusform>تُفتح بعد إكمال %n مراحل</numerusform>
            <numerusform>تُفتح بعد إكمال %n مرحلة</numerusform>
            <numerusform>تُفتح بعد إكمال %n مرحلة</numerusform>
        </translation>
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
    <message id="COUNT_COMPLETED_STAGES" numerus="yes">
        <source>%n completed stage</source>
        <translation>
            <numerusform>%n مرحلة مكتملة</numerusform>
            <numerusform>مرحلة واحدة مكتملة</numerusform>
            <numerusform>مرحلتان مكتملتان</numerusform>
            <numerusform>%n مراحل مكتملة</numerusform>
            <numerusform>%n مرحلة مكتملة</numerusform>
            <numerusform>%n مرحلة مكتملة</numerusform>
        </translation>
    </message>
    <message id="COUNT_POINTS" numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>نقطة واحدة</numerusform>
            <numerusform>نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
        </translation>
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
    <message id="FEEDBACK_CONTINUE">
        <source>Continue</source>
        <translation>متابعة</translation>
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
    <message id="FIG_ARROW_DOWN">
        <source>{arrow} pointing down</source>
        <translation>{arrow} يشير إلى الأسفل</translation>
    </message>
    <message id="FIG_ARROW_DOWN_LEFT">
        <source>{arrow} pointing down and left</source>
        <translation>{arrow} يشير إلى الأسفل واليسار</translation>
    </message>
    <message id="FIG_ARROW_DOWN_RIGHT">
        <source>{arrow} pointing down and right</source>
        <translation>{arrow} يشير إلى الأسفل واليمين</translation>
    </message>
    <message id="FIG_ARROW_LEFT">
        <source>{arrow} pointing left</source>
        <translation>{arrow} يشير إلى اليسار</translation>
    </message>
    <message id="FIG_ARROW_RIGHT">
        <source>{arrow} pointing right</source>
        <translation>{arrow} يشير إلى اليمين</translation>
    </message>
    <message id="FIG_ARROW_UP">
        <source>{arrow} pointing up</source>
        <translation>{arrow} يشير إلى الأعلى</translation>
    </message>
    <message id="FIG_ARROW_UP_LEFT">
        <source>{arrow} pointing up and left</source>
        <translation>{arrow} يشير إلى الأعلى واليسار</translation>
    </message>
    <message id="FIG_ARROW_UP_RIGHT">
        <source>{arrow} pointing up and right</source>
        <translation>{arrow} يشير إلى الأعلى واليمين</translation>
    </message>
    <message id="FIG_COLOUR_BLACK">
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_A">
        <source>a black</source>
        <translation>أسود</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_F">
        <source>black</source>
        <translation>سوداء</translation>
    </message>
    <message id="FIG_COLOUR_BLUE">
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_A">
        <source>a blue</source>
        <translation>أزرق</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_F">
        <source>blue</source>
        <translation>زرقاء</translation>
    </message>
    <message id="FIG_COLOUR_BROWN">
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_A">
        <source>a brown</source>
        <translation>بني</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_F">
        <source>brown</source>
        <translation>بنية</translation>
    </message>
    <message id="FIG_COLOUR_GRAY">
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_A">
        <source>a grey</source>
        <translation>رمادي</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_F">
        <source>grey</source>
        <translation>رمادية</translation>
    </message>
    <message id="FIG_COLOUR_GREEN">
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_A">
        <source>a green</source>
        <translation>أخضر</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_F">
        <source>green</source>
        <translation>خضراء</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE">
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_A">
        <source>an orange</source>
        <translation>برتقالي</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_F">
        <source>orange</source>
        <translation>برتقالية</translation>
    </message>
    <message id="FIG_COLOUR_PINK">
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message id="FIG_COLOUR_PINK_A">
        <source>a pink</source>
        <translation>وردي</translation>
    </message>
    <message id="FIG_COLOUR_PINK_F">
        <source>pink</source>
        <translation>وردية</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE">
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_A">
        <source>a purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_F">
        <source>purple</source>
        <translation>بنفسجية</translation>
    </message>
    <message id="FIG_COLOUR_RED">
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message id="FIG_COLOUR_RED_A">
        <source>a red</source>
        <translation>أحمر</translation>
    </message>
    <message id="FIG_COLOUR_RED_F">
        <source>red</source>
        <translation>حمراء</translation>
    </message>
    <message id="FIG_COLOUR_TEAL">
        <source>teal</source>
        <translation>فيروزي</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_A">
        <source>a teal</source>
        <translation>فيروزي</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_F">
        <source>teal</source>
        <translation>فيروزية</translation>
    </message>
    <message id="FIG_COLOUR_WHITE">
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_A">
        <source>a white</source>
        <translation>أبيض</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_F">
        <source>white</source>
        <translation>بيضاء</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW">
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_A">
        <source>a yellow</source>
        <translation>أصفر</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_F">
        <source>yellow</source>
        <translation>صفراء</translation>
    </message>
    <message id="FIG_DESCRIPTION">
        <source>Picture of {n} shapes: {items}</source>
        <translation>صورة، عدد الأشكال فيها {n}: {items}</translation>
    </message>
    <message id="FIG_DESCRIPTION_EMPTY">
        <source>Empty picture</source>
        <translation>صورة فارغة</translation>
    </message>
    <message id="FIG_DESCRIPTION_ONE">
        <source>Picture of one shape: {items}</source>
        <translation>صورة فيها شكل واحد: {items}</translation>
    </message>
    <message id="FIG_ITEM_AT">
        <source>{item} {place}</source>
        <translation>{item} {place}</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_CENTRE">
        <source>at the bottom</source>
        <translation>في الأسفل</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_LEFT">
        <source>at the bottom left</source>
        <translation>في أسفل اليسار</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_RIGHT">
        <source>at the bottom right</source>
        <translation>في أسفل اليمين</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_CENTRE">
        <source>in the middle</source>
        <translation>في الوسط</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_LEFT">
        <source>on the left</source>
        <translation>على اليسار</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_RIGHT">
        <source>on the right</source>
        <translation>على اليمين</translation>
    </message>
    <message id="FIG_PLACE_TOP_CENTRE">
        <source>at the top</source>
        <translation>في الأعلى</translation>
    </message>
    <message id="FIG_PLACE_TOP_LEFT">
        <source>at the top left</source>
        <translation>في أعلى اليسار</translation>
    </message>
    <message id="FIG_PLACE_TOP_RIGHT">
        <source>at the top right</source>
        <translation>في أعلى اليمين</translation>
    </message>
    <message id="FIG_SHAPE_ARROW">
        <source>{colour} arrow</source>
        <translation>سهم {colour}</translation>
    </message>
    <message id="FIG_SHAPE_CIRCLE">
        <source>{colour} circle</source>
        <translation>دائرة {colour}</translation>
    </message>
    <message id="FIG_SHAPE_DIAMOND">
        <source>{colour} diamond</source>
        <translation>معيّن {colour}</translation>
    </message>
    <message id="FIG_SHAPE_HEART">
        <source>{colour} heart</source>
        <translation>قلب {colour}</translation>
    </message>
    <message id="FIG_SHAPE_HEXAGON">
        <source>{colour} hexagon</source>
        <translation>مسدّس {colour}</translation>
    </message>
    <message id="FIG_SHAPE_OTHER">
        <source>{colour} shape</source>
        <translation>شكل {colour}</translation>
    </message>
    <message id="FIG_SHAPE_PENTAGON">
        <source>{colour} pentagon</source>
        <translation>مخمّس {colour}</translation>
    </message>
    <message id="FIG_SHAPE_PLUS">
        <source>{colour} plus sign</source>
        <translation>علامة زائد {colour}</translation>
    </message>
    <message id="FIG_SHAPE_RING">
        <source>{colour} ring</source>
        <translation>حلقة {colour}</translation>
    </message>
    <message id="FIG_SHAPE_SQUARE">
        <source>{colour} square</source>
        <translation>مربع {colour}</translation>
    </message>
    <message id="FIG_SHAPE_STAR">
        <source>{colour} star</source>
        <translation>نجمة {colour}</translation>
    </message>
    <message id="FIG_SHAPE_TEXT">
        <source>{colour} “{t}”</source>
        <translation>«{t}» بلون {colour}</translation>
    </message>
    <message id="FIG_SHAPE_TRIANGLE">
        <source>{colour} triangle</source>
        <translation>مثلث {colour}</translation>
    </message>
    <message id="HINT_BUTTON">
        <source>Hint ({n})</source>
        <translation>تلميح ({n})</translation>
    </message>
    <message id="HINT_BUY_CONFIRM">
        <source>Buy</source>
        <translation>اشترِ</translation>
    </message>
    <message id="HINT_BUY_MESSAGE" numerus="yes">
        <source>You have no hints left. Buy one for %n point?</source>
        <translation>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بـ%n نقطة؟</numerusform>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بنقطة واحدة؟</numerusform>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بنقطتين؟</numerusform>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بـ%n نقاط؟</numerusform>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بـ%n نقطة؟</numerusform>
            <numerusform>نفدت تلميحاتك. هل تشتري تلميحًا بـ%n نقطة؟</numerusform>
        </translation>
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
    <message id="ITEM_ACC_BILO_HAT">
        <source>Party hat</source>
        <translation>قبعة الحفلة</translation>
    </message>
    <message id="ITEM_ACC_MIRA_SCARF">
        <source>Cosy scarf</source>
        <translation>وشاح دافئ</translation>
    </message>
    <message id="ITEM_ACC_RAFI_GLASSES">
        <source>Round glasses</source>
        <translation>نظارة مستديرة</translation>
    </message>
    <message id="ITEM_ACC_SAMI_HAT">
        <source>Explorer hat</source>
        <translation>قبعة المستكشف</translation>
    </message>
    <message id="ITEM_THEME_NIGHT">
        <source>Starry night map</source>
        <translation>خريطة الليل المرصّع بالنجوم</translation>
    </message>
    <message id="ITEM_THEME_SUNSET">
        <source>Sunset map</source>
        <translation>خريطة الغروب</translation>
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
    <message id="LIST_SEPARATOR">
        <source>, </source>
        <translation>، </translation>
    </message>
    <message id="LOADING">
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message id="MAP_PROGRESS" numerus="yes">
        <source>{done} of %n stage</source>
        <translation>
            <numerusform>المراحل: {done} من %n</numerusform>
            <numerusform>المراحل: {done} من %n</numerusform>
            <numerusform>المراحل: {done} من %n</numerusform>
            <numerusform>المراحل: {done} من %n</numerusform>
            <numerusform>المراحل: {done} من %n</numerusform>
            <numerusform>المراحل: {done} من %n</numerusform>
        </translation>
    </message>
    <message id="MAP_TITLE">
        <source>Sections</source>
        <translation>الأقسام</translation>
    </message>
    <message id="MEMORIZE_READY">
        <source>Ready</source>
        <translation>جاهز</translation>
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
    <message id="QUIT_CONFIRM">
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message id="QUIT_MESSAGE">
        <source>Your progress is saved; you can carry on next time.</source>
        <translation>تقدّمك محفوظ، ويمكنك المتابعة في المرة القادمة.</translation>
    </message>
    <message id="QUIT_TITLE">
        <source>Leave the game?</source>
        <translation>هل تغادر اللعبة؟</translation>
    </message>
    <message id="RESTORE_BAD_CODE">
        <source>That code wasn't found</source>
        <translation>لم نعثر على هذا الرمز</translation>
    </message>
    <message id="RESTORE_CHECK">
        <source>Check code</source>
        <translation>تحقّق من الرمز</translation>
    </message>
    <message id="RESTORE_CODE_SHORT" numerus="yes">
        <source>Too short: a recovery code has at least %n character, like XXXX-XXXX-XXXX.</source>
        <translation>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة %n حرف على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة حرف واحد على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة حرفان على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة %n أحرف على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة %n حرفًا على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
            <numerusform>الرمز قصير جدًا: رمز الاستعادة %n حرف على الأقل، مثل XXXX-XXXX-XXXX.</numerusform>
        </translation>
    </message>
    <message id="RESTORE_CONFIRM_MSG">
        <source>Restore the profile of {name} with {points} and {stages}?</source>
        <translation>هل تستعيد ملف {name}؟ فيه {points} و{stages}.</translation>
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
    <message id="RESULT_COUNTED">
        <source>{won} earned, {lost} taken by wrong answers</source>
        <translation>كسبت {won}، وخصمت الإجابات الخاطئة {lost}</translation>
    </message>
    <message id="RESULT_COUNTED_FLOOR">
        <source>{won} earned, {lost} taken by wrong answers — a round never counts below 0</source>
        <translation>كسبت {won}، وخصمت الإجابات الخاطئة {lost}، ولا تقلّ الجولة عن صفر أبدًا</translation>
    </message>
    <message id="RESULT_FAILED">
        <source>So close! Try again</source>
        <translation>اقتربت! حاول مرة أخرى</translation>
    </message>
    <message id="RESULT_FAILED_WHY">
        <source>{need} — {had}</source>
        <translation>{need}، {had}.</translation>
    </message>
    <message id="RESULT_NEXT">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="RESULT_PASSED">
        <source>Well done!</source>
        <translation>أحسنت!</translation>
    </message>
    <message id="RESULT_PASS_MARK" numerus="yes">
        <source>%n right answer passes this stage</source>
        <translation>
            <numerusform>تجتاز هذه المرحلة بـ%n إجابة صحيحة</numerusform>
            <numerusform>تجتاز هذه المرحلة بإجابة صحيحة واحدة</numerusform>
            <numerusform>تجتاز هذه المرحلة بإجابتين صحيحتين</numerusform>
            <numerusform>تجتاز هذه المرحلة بـ%n إجابات صحيحة</numerusform>
            <numerusform>تجتاز هذه المرحلة بـ%n إجابة صحيحة</numerusform>
            <numerusform>تجتاز هذه المرحلة بـ%n إجابة صحيحة</numerusform>
        </translation>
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
    <message id="RESULT_YOU_HAD" numerus="yes">
        <source>you had %n</source>
        <translation>
            <numerusform>ولم تُصب أي إجابة هذه المرة</numerusform>
            <numerusform>وأصبت إجابة واحدة</numerusform>
            <numerusform>وأصبت إجابتين</numerusform>
            <numerusform>وأصبت %n إجابات</numerusform>
            <numerusform>وأصبت %n إجابة</numerusform>
            <numerusform>وأصبت %n إجابة</numerusform>
        </translation>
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
    <message id="SETTINGS_COLOUR_SAFE">
        <source>Colour-blind mode</source>
        <translation>وضع عمى الألوان</translation>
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
    <message id="SETTINGS_NO_TIME_LIMITS">
        <source>No time limits</source>
        <translation>بلا وقت محدد</translation>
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
    <message id="SHOP_ITEMS_TITLE">
        <source>Treats for your points</source>
        <translation>مكافآت بنقاطك</translation>
    </message>
    <message id="SHOP_ITEM_BOUGHT">
        <source>It's yours!</source>
        <translation>أصبح لك!</translation>
    </message>
    <message id="SHOP_ITEM_IN_USE">
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message id="SHOP_ITEM_OWNED">
        <source>Owned</source>
        <translation>مملوك</translation>
    </message>
    <message id="SHOP_ITEM_THEME">
        <source>A new look for the stage map</source>
        <translation>مظهر جديد لخريطة المراحل</translation>
    </message>
    <message id="SHOP_ITEM_USE">
        <source>Use</source>
        <translation>استخدم</translation>
    </message>
    <message id="SHOP_ITEM_WORN_BY">
        <source>Worn by {name}</source>
        <translation>يرتديه {name}</translation>
    </message>
    <message id="SHOP_NOT_ENOUGH">
        <source>Not enough points</source>
        <translation>نقاطك لا تكفي</translation>
    </message>
    <message id="SHOP_NOT_FOR_SALE">
        <source>This is not for sale</source>
        <translation>هذا ليس للبيع</translation>
    </message>
    <message id="SHOP_OWNED">
        <source>You have: {n}</source>
        <translation>لديك: {n}</translation>
    </message>
    <message id="SHOP_OWNED_ALREADY">
        <source>You own this already</source>
        <translation>هذا لديك بالفعل</translation>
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
    <message id="TEXT_SIZE">
        <source>Text size</source>
        <translation>حجم النص</translation>
    </message>
    <message id="TEXT_SIZE_OPTION">
        <source>Text size {n} percent</source>
        <translation>حجم النص {n} بالمئة</translation>
    </message>
    <message id="TIMER_LEFT" numerus="yes">
        <source>%n second left</source>
        <translation>
            <numerusform>لم يبقَ وقت</numerusform>
            <numerusform>بقيت ثانية واحدة</numerusform>
            <numerusform>بقيت ثانيتان</numerusform>
            <numerusform>بقيت %n ثوانٍ</numerusform>
            <numerusform>بقيت %n ثانية</numerusform>
            <numerusform>بقيت %n ثانية</numerusform>
        </translation>
    </message>
    <message id="TIMER_NAME">
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message id="TIMER_SECONDS" numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
        </translation>
    </message>
</context>
</TS>
