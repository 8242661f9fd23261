<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="A11Y_CHARACTER">
        <source>{name}, {mood}</source>
        <translation>{name}, {mood}</translation>
    </message>
    <message id="A11Y_DIFFERENCE_FOUND">
        <source>Found: {place}</source>
        <translation>Bulundu: {place}</translation>
    </message>
    <message id="A11Y_FIGURE_OPTION">
        <source>Option {n}: {figure}</source>
        <translation>Seçenek {n}: {figure}</translation>
    </message>
    <message id="A11Y_MOOD_CELEBRATE">
        <source>celebrating</source>
        <translation>kutluyor</translation>
    </message>
    <message id="A11Y_MOOD_HAPPY">
        <source>happy</source>
        <translation>mutlu</translation>
    </message>
    <message id="A11Y_MOOD_IDLE">
        <source>calm</source>
        <translation>sakin</translation>
    </message>
    <message id="A11Y_MOOD_SAD">
        <source>sad</source>
        <translation>üzgün</translation>
    </message>
    <message id="A11Y_MOOD_THINKING">
        <source>thinking</source>
        <translation>düşünüyor</translation>
    </message>
    <message id="A11Y_MOOD_WELCOME">
        <source>waving hello</source>
        <translation>el sallıyor</translation>
    </message>
    <message id="A11Y_OFF">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="A11Y_ON">
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message id="A11Y_PROGRESS">
        <source>Question {n} of {total}</source>
        <translation>Soru {n} / {total}</translation>
    </message>
    <message id="A11Y_RIGHT">
        <source>Right answer</source>
        <translation>Doğru cevap</translation>
    </message>
    <message id="A11Y_SECTION" numerus="yes">
        <source>{name}, {done} of %n stage</source>
        <translation>
            <numerusform>{name}, {done}/%n bölüm</numerusform>
        </translation>
    </message>
    <message id="A11Y_STAGE">
        <source>Stage {n}, {stars} of 3 stars</source>
        <translation>Bölüm {n}, 3 yıldızdan {stars}</translation>
    </message>
    <message id="A11Y_STAGE_LOCKED">
        <source>Stage {n}, locked</source>
        <translation>Bölüm {n}, kilitli</translation>
    </message>
    <message id="A11Y_STARS">
        <source>{n} of 3 stars</source>
        <translation>3 yıldızdan {n}</translation>
    </message>
    <message id="A11Y_STAR_EMPTY">
        <source>Star not earned</source>
        <translation>Kazanılmamış yıldız</translation>
    </message>
    <message id="A11Y_STAR_FILLED">
        <source>Star earned</source>
        <translation>Kazanılan yıldız</translation>
    </message>
    <message id="A11Y_WRONG">
        <source>Wrong answer</source>
        <translation>Yanlış cevap</translation>
    </message>
    <message id="ACCOUNT_CODE_CREATE">
        <source>Create code</source>
        <translation>Kod oluştur</translation>
    </message>
    <message id="ACCOUNT_CODE_INFO">
        <source>Create a code to move your progress to another device.</source>
        <translation>İlerlemeni başka bir cihaza taşımak için bir kod oluştur.</translation>
    </message>
    <message id="ACCOUNT_CODE_REPLACES">
        <source>A new code replaces the previous one.</source>
        <translation>Yeni bir kod, öncekinin yerini alır.</translation>
    </message>
    <message id="ACCOUNT_CODE_TITLE">
        <source>Recovery code</source>
        <translation>Kurtarma kodu</translation>
    </message>
    <message id="ACCOUNT_COPIED">
        <source>Code copied</source>
        <translation>Kod kopyalandı</translation>
    </message>
    <message id="ACCOUNT_COPY">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="ACCOUNT_TITLE">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="ANSWER_CORRECT_WAS">
        <source>The answer was: {answer}</source>
        <translation>Doğru cevap: {answer}</translation>
    </message>
    <message id="ANSWER_SUBMIT">
        <source>Check</source>
        <translation>Kontrol et</translation>
    </message>
    <message id="ANSWER_TYPE_HERE">
        <source>Type your answer</source>
        <translation>Cevabını buraya yaz</translation>
    </message>
    <message id="ANSWER_UNDO">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="ANSWER_YOURS_WAS">
        <source>Your answer: {answer}</source>
        <translation>Senin cevabın: {answer}</translation>
    </message>
    <message id="APP_TITLE">
        <source>Zentorra</source>
        <translation>Zentorra</translation>
    </message>
    <message id="APP_VERSION">
        <source>Version {v}</source>
        <translation>Sürüm {v}</translation>
    </message>
    <message id="CHARS_CHOSEN">
        <source>Chosen</source>
        <translation>Seçili</translation>
    </message>
    <message id="CHARS_LOCKED" numerus="yes">
        <source>Complete %n stage to unlock</source>
        <translation>
            <numerusform>Açmak için %n bölüm tamamla</numerusform>
        </translation>
    </message>
    <message id="CHARS_LOCKED_SHORT">
        <source>This character is still locked</source>
        <translation>Bu karakter henüz kilitli</translation>
    </message>
    <message id="CHARS_PICK">
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message id="CHARS_TITLE">
        <source>Characters</source>
        <translation>Karakterler</translation>
    </message>
    <message id="CHAR_BILO">
        <source>Bilo</source>
        <translation>Bilo</translation>
    </message>
    <message id="CHAR_BILO_DESC">
        <source>A cheerful friend who loves every kind of puzzle.</source>
        <translation>Her türlü bulmacayı seven neşeli bir arkadaş.</translation>
    </message>
    <message id="CHAR_MIRA">
        <source>Mira</source>
        <translation>Mira</translation>
    </message>
    <message id="CHAR_MIRA_DESC">
        <source>Curious and quick, Mira spots every hidden detail.</source>
        <translation>Meraklı ve hızlı Mira, her gizli ayrıntıyı fark eder.</translation>
    </message>
    <message id="CHAR_RAFI">
        <source>Rafi</source>
        <translation>Rafi</translation>
    </message>
    <message id="CHAR_RAFI_DESC">
        <source>Rafi counts, measures and never gives up on a riddle.</source>
        <translation>Rafi sayar, ölçer ve hiçbir bilmeceden vazgeçmez.</translation>
    </message>
    <message id="CHAR_SAMI">
        <source>Sami</source>
        <translation>Sami</translation>
    </message>
    <message id="CHAR_SAMI_DESC">
        <source>Wise Sami knows a story for every question.</source>
        <translation>Bilge Sami'nin her soru için bir hikâyesi vardır.</translation>
    </message>
    <message id="COMBO">
        <source>Combo ×{n}</source>
        <translation>Kombo ×{n}</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="COMMON_CANCEL">
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message id="COMMON_EXIT">
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message id="CONNECTION_LOST">
        <source>No connection. Please try again.</source>
        <translation>Bağlantı yok. Lütfen tekrar dene.</translation>
    </message>
    <message id="CONNECTION_NEEDED">
        <source>An internet connection is needed to continue.</source>
        <translation>Devam etmek için internet bağlantısı gerekiyor.</translation>
    </message>
    <message id="COUNT_COMPLETED_STAGES" numerus="yes">
        <source>%n completed stage</source>
        <translation>
            <numerusform>%n tamamlanmış bölüm</numerusform>
        </translation>
    </message>
    <message id="COUNT_POINTS" numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n puan</numerusform>
        </translation>
    </message>
    <message id="CREDITS">
        <source>Made with love for curious minds.</source>
        <translation>Meraklı zihinler için sevgiyle yapıldı.</translation>
    </message>
    <message id="DELETE_CONFIRM">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="DELETE_MESSAGE">
        <source>Your profile, points and progress will be erased for good. This cannot be undone.</source>
        <translation>Profilin, puanların ve ilerlemen kalıcı olarak silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="DELETE_TITLE">
        <source>Delete all data?</source>
        <translation>Tüm veriler silinsin mi?</translation>
    </message>
    <message id="DIFF_FOUND">
        <source>Found {found} of {total}</source>
        <translation>Bulunan: {found}/{total}</translation>
    </message>
    <message id="FEEDBACK_ALREADY_SCORED">
        <source>Already scored</source>
        <translation>Puanını zaten aldın</translation>
    </message>
    <message id="FEEDBACK_CONTINUE">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="FEEDBACK_CORRECT">
        <source>Correct!</source>
        <translation>Doğru!</translation>
    </message>
    <message id="FEEDBACK_TIMEOUT">
        <source>Time's up!</source>
        <translation>Süre doldu!</translation>
    </message>
    <message id="FEEDBACK_WRONG">
        <source>Not quite!</source>
        <translation>Yanlış!</translation>
    </message>
    <message id="FIG_ARROW_DOWN">
        <source>{arrow} pointing down</source>
        <translation>aşağıyı gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_DOWN_LEFT">
        <source>{arrow} pointing down and left</source>
        <translation>sol altı gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_DOWN_RIGHT">
        <source>{arrow} pointing down and right</source>
        <translation>sağ altı gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_LEFT">
        <source>{arrow} pointing left</source>
        <translation>solu gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_RIGHT">
        <source>{arrow} pointing right</source>
        <translation>sağı gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_UP">
        <source>{arrow} pointing up</source>
        <translation>yukarıyı gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_UP_LEFT">
        <source>{arrow} pointing up and left</source>
        <translation>sol üstü gösteren {arrow}</translation>
    </message>
    <message id="FIG_ARROW_UP_RIGHT">
        <source>{arrow} pointing up and right</source>
        <translation>sağ üstü gösteren {arrow}</translation>
    </message>
    <message id="FIG_COLOUR_BLACK">
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_A">
        <source>a black</source>
        <translation>siyah</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_F">
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message id="FIG_COLOUR_BLUE">
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_A">
        <source>a blue</source>
        <translation>mavi</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_F">
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message id="FIG_COLOUR_BROWN">
        <source>brown</source>
        <translation>kahverengi</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_A">
        <source>a brown</source>
        <translation>kahverengi</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_F">
        <source>brown</source>
        <translation>kahverengi</translation>
    </message>
    <message id="FIG_COLOUR_GRAY">
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_A">
        <source>a grey</source>
        <translation>gri</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_F">
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message id="FIG_COLOUR_GREEN">
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_A">
        <source>a green</source>
        <translation>yeşil</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_F">
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE">
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_A">
        <source>an orange</source>
        <translation>turuncu</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_F">
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message id="FIG_COLOUR_PINK">
        <source>pink</source>
        <translation>pembe</translation>
    </message>
    <message id="FIG_COLOUR_PINK_A">
        <source>a pink</source>
        <translation>pembe</translation>
    </message>
    <message id="FIG_COLOUR_PINK_F">
        <source>pink</source>
        <translation>pembe</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE">
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_A">
        <source>a purple</source>
        <translation>mor</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_F">
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message id="FIG_COLOUR_RED">
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message id="FIG_COLOUR_RED_A">
        <source>a red</source>
        <translation>kırmızı</translation>
    </message>
    <message id="FIG_COLOUR_RED_F">
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message id="FIG_COLOUR_TEAL">
        <source>teal</source>
        <translation>turkuaz</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_A">
        <source>a teal</source>
        <translation>turkuaz</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_F">
        <source>teal</source>
        <translation>turkuaz</translation>
    </message>
    <message id="FIG_COLOUR_WHITE">
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_A">
        <source>a white</source>
        <translation>beyaz</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_F">
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW">
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_A">
        <source>a yellow</source>
        <translation>sarı</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_F">
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message id="FIG_DESCRIPTION">
        <source>Picture of {n} shapes: {items}</source>
        <translation>{n} şekilli resim: {items}</translation>
    </message>
    <message id="FIG_DESCRIPTION_EMPTY">
        <source>Empty picture</source>
        <translation>Boş resim</translation>
    </message>
    <message id="FIG_DESCRIPTION_ONE">
        <source>Picture of one shape: {items}</source>
        <translation>Tek şekilli resim: {items}</translation>
    </message>
    <message id="FIG_ITEM_AT">
        <source>{item} {place}</source>
        <translation>{place} {item}</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_CENTRE">
        <source>at the bottom</source>
        <translation>altta</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_LEFT">
        <source>at the bottom left</source>
        <translation>sol altta</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_RIGHT">
        <source>at the bottom right</source>
        <translation>sağ altta</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_CENTRE">
        <source>in the middle</source>
        <translation>ortada</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_LEFT">
        <source>on the left</source>
        <translation>solda</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_RIGHT">
        <source>on the right</source>
        <translation>sağda</translation>
    </message>
    <message id="FIG_PLACE_TOP_CENTRE">
        <source>at the top</source>
        <translation>üstte</translation>
    </message>
    <message id="FIG_PLACE_TOP_LEFT">
        <source>at the top left</source>
        <translation>sol üstte</translation>
    </message>
    <message id="FIG_PLACE_TOP_RIGHT">
        <source>at the top right</source>
        <translation>sağ üstte</translation>
    </message>
    <message id="FIG_SHAPE_ARROW">
        <source>{colour} arrow</source>
        <translation>{colour} ok</translation>
    </message>
    <message id="FIG_SHAPE_CIRCLE">
        <source>{colour} circle</source>
        <translation>{colour} daire</translation>
    </message>
    <message id="FIG_SHAPE_DIAMOND">
        <source>{colour} diamond</source>
        <translation>{colour} eşkenar dörtgen</translation>
    </message>
    <message id="FIG_SHAPE_HEART">
        <source>{colour} heart</source>
        <translation>{colour} kalp</translation>
    </message>
    <message id="FIG_SHAPE_HEXAGON">
        <source>{colour} hexagon</source>
        <translation>{colour} altıgen</translation>
    </message>
    <message id="FIG_SHAPE_OTHER">
        <source>{colour} shape</source>
        <translation>{colour} şekil</translation>
    </message>
    <message id="FIG_SHAPE_PENTAGON">
        <source>{colour} pentagon</source>
        <translation>{colour} beşgen</translation>
    </message>
    <message id="FIG_SHAPE_PLUS">
        <source>{colour} plus sign</source>
        <translation>{colour} artı</translation>
    </message>
    <message id="FIG_SHAPE_RING">
        <source>{colour} ring</source>
        <translation>{colour} halka</translation>
    </message>
    <message id="FIG_SHAPE_SQUARE">
        <source>{colour} square</source>
        <translation>{colour} kare</translation>
    </message>
    <message id="FIG_SHAPE_STAR">
        <source>{colour} star</source>
        <translation>{colour} yıldız</translation>
    </message>
    <message id="FIG_SHAPE_TEXT">
        <source>{colour} “{t}”</source>
        <translation>{colour} renkli “{t}”</translation>
    </message>
    <message id="FIG_SHAPE_TRIANGLE">
        <source>{colour} triangle</source>
        <translation>{colour} üçgen</translation>
    </message>
    <message id="HINT_BUTTON">
        <source>Hint ({n})</source>
        <translation>İpucu ({n})</translation>
    </message>
    <message id="HINT_BUY_CONFIRM">
        <source>Buy</source>
        <translation>Satın al</translation>
    </message>
    <message id="HINT_BUY_MESSAGE" numerus="yes">
        <source>You have no hints left. Buy one for %n point?</source>
        <translation>
            <numerusform>Hiç ipucun kalmadı. %n puana bir ipucu almak ister misin?</numerusform>
        </translation>
    </message>
    <message id="HINT_BUY_TITLE">
        <source>Buy a hint?</source>
        <translation>İpucu alınsın mı?</translation>
    </message>
    <message id="HINT_NONE">
        <source>You have no hints left</source>
        <translation>Hiç ipucun kalmadı</translation>
    </message>
    <message id="HINT_NOT_USEFUL">
        <source>A hint won't help here</source>
        <translation>Burada ipucu işe yaramaz</translation>
    </message>
    <message id="HOUSE_AD_CLOSE">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="HOUSE_AD_MESSAGE">
        <source>New puzzles are waiting for you here.</source>
        <translation>Burada seni yeni bulmacalar bekliyor.</translation>
    </message>
    <message id="HOUSE_AD_PLAY">
        <source>Let's play</source>
        <translation>Hadi oynayalım</translation>
    </message>
    <message id="HOUSE_AD_TITLE">
        <source>Have you tried this one?</source>
        <translation>Bunu denedin mi?</translation>
    </message>
    <message id="ITEM_ACC_BILO_HAT">
        <source>Party hat</source>
        <translation>Parti şapkası</translation>
    </message>
    <message id="ITEM_ACC_MIRA_SCARF">
        <source>Cosy scarf</source>
        <translation>Sıcak atkı</translation>
    </message>
    <message id="ITEM_ACC_RAFI_GLASSES">
        <source>Round glasses</source>
        <translation>Yuvarlak gözlük</translation>
    </message>
    <message id="ITEM_ACC_SAMI_HAT">
        <source>Explorer hat</source>
        <translation>Kaşif şapkası</translation>
    </message>
    <message id="ITEM_THEME_NIGHT">
        <source>Starry night map</source>
        <translation>Yıldızlı gece haritası</translation>
    </message>
    <message id="ITEM_THEME_SUNSET">
        <source>Sunset map</source>
        <translation>Gün batımı haritası</translation>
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
        <translation>Dilini seç</translation>
    </message>
    <message id="LANG_TR">
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message id="LEAVE_CONFIRM">
        <source>Leave</source>
        <translation>Çık</translation>
    </message>
    <message id="LEAVE_MESSAGE">
        <source>Your progress in this round will be lost.</source>
        <translation>Bu turdaki ilerlemen kaybolacak.</translation>
    </message>
    <message id="LEAVE_TITLE">
        <source>Leave the stage?</source>
        <translation>Bölümden çıkılsın mı?</translation>
    </message>
    <message id="LEGAL_COMING">
        <source>The terms of use are coming soon</source>
        <translation>Kullanım koşulları yakında burada</translation>
    </message>
    <message id="LIST_SEPARATOR">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="LOADING">
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message id="MAP_PROGRESS" numerus="yes">
        <source>{done} of %n stage</source>
        <translation>
            <numerusform>{done}/%n bölüm</numerusform>
        </translation>
    </message>
    <message id="MAP_TITLE">
        <source>Sections</source>
        <translation>Kategoriler</translation>
    </message>
    <message id="MEMORIZE_READY">
        <source>Ready</source>
        <translation>Hazırım</translation>
    </message>
    <message id="MEMORIZE_TITLE">
        <source>Memorise this!</source>
        <translation>Bunu aklında tut!</translation>
    </message>
    <message id="MENU_HELLO">
        <source>Hello, {name}!</source>
        <translation>Merhaba {name}!</translation>
    </message>
    <message id="MENU_PLAY">
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message id="MENU_SETTINGS">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="MENU_SHOP">
        <source>Shop</source>
        <translation>Mağaza</translation>
    </message>
    <message id="NICK_CONTINUE">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="NICK_ERR_CHARS">
        <source>Use only letters, numbers, spaces, _ and -</source>
        <translation>Yalnızca harf, rakam, boşluk, _ ve - kullan</translation>
    </message>
    <message id="NICK_ERR_LONG">
        <source>That name is too long (16 characters at most)</source>
        <translation>Bu ad çok uzun (en fazla 16 karakter)</translation>
    </message>
    <message id="NICK_ERR_SHORT">
        <source>That name is too short (at least 2 characters)</source>
        <translation>Bu ad çok kısa (en az 2 karakter)</translation>
    </message>
    <message id="NICK_PLACEHOLDER">
        <source>Your nickname</source>
        <translation>Takma adın</translation>
    </message>
    <message id="NICK_TITLE">
        <source>What's your name?</source>
        <translation>Adın ne?</translation>
    </message>
    <message id="ONLINE_ONLY">
        <source>This works only with the online service.</source>
        <translation>Bu özellik yalnızca çevrim içi hizmetle çalışır.</translation>
    </message>
    <message id="QUIT_CONFIRM">
        <source>Leave</source>
        <translation>Çık</translation>
    </message>
    <message id="QUIT_MESSAGE">
        <source>Your progress is saved; you can carry on next time.</source>
        <translation>İlerlemen kaydedildi; bir dahaki sefere devam edebilirsin.</translation>
    </message>
    <message id="QUIT_TITLE">
        <source>Leave the game?</source>
        <translation>Oyundan çıkılsın mı?</translation>
    </message>
    <message id="RESTORE_BAD_CODE">
        <source>That code wasn't found</source>
        <translation>Bu kod bulunamadı</translation>
    </message>
    <message id="RESTORE_CHECK">
        <source>Check code</source>
        <translation>Kodu kontrol et</translation>
    </message>
    <message id="RESTORE_CODE_SHORT" numerus="yes">
        <source>Too short: a recovery code has at least %n character, like XXXX-XXXX-XXXX.</source>
        <translation>
            <numerusform>Çok kısa: kurtarma kodu en az %n karakterdir, XXXX-XXXX-XXXX gibi.</numerusform>
        </translation>
    </message>
    <message id="RESTORE_CONFIRM_MSG">
        <source>Restore the profile of {name} with {points} and {stages}?</source>
        <translation>{name} profili geri yüklensin mi? {points}, {stages}.</translation>
    </message>
    <message id="RESTORE_DO">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="RESTORE_DONE">
        <source>Your progress is back!</source>
        <translation>İlerlemen geri yüklendi!</translation>
    </message>
    <message id="RESTORE_INFO">
        <source>Enter the recovery code from your other device.</source>
        <translation>Diğer cihazında oluşturduğun kurtarma kodunu gir.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_MSG">
        <source>The progress on this device will be replaced and lost.</source>
        <translation>Bu cihazdaki ilerlemenin yerini yenisi alacak ve eskisi kaybolacak.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_TITLE">
        <source>Replace this device's progress?</source>
        <translation>Bu cihazdaki ilerleme değiştirilsin mi?</translation>
    </message>
    <message id="RESTORE_TITLE">
        <source>Restore progress</source>
        <translation>İlerlemeyi geri yükle</translation>
    </message>
    <message id="RESTORE_TOO_MANY">
        <source>Too many tries. Please wait a little.</source>
        <translation>Çok fazla deneme yaptın. Lütfen biraz bekle.</translation>
    </message>
    <message id="RESULT_BONUS">
        <source>Stage bonus</source>
        <translation>Bölüm bonusu</translation>
    </message>
    <message id="RESULT_CORRECT">
        <source>Correct answers</source>
        <translation>Doğru cevaplar</translation>
    </message>
    <message id="RESULT_COUNTED">
        <source>{won} earned, {lost} taken by wrong answers</source>
        <translation>{won} kazanıldı, yanlış cevaplar {lost} götürdü</translation>
    </message>
    <message id="RESULT_COUNTED_FLOOR">
        <source>{won} earned, {lost} taken by wrong answers — a round never counts below 0</source>
        <translation>{won} kazanıldı, yanlış cevaplar {lost} götürdü — bir tur 0'ın altına inmez</translation>
    </message>
    <message id="RESULT_FAILED">
        <source>So close! Try again</source>
        <translation>Az kaldı! Tekrar dene</translation>
    </message>
    <message id="RESULT_FAILED_WHY">
        <source>{need} — {had}</source>
        <translation>{need}; {had}.</translation>
    </message>
    <message id="RESULT_NEXT">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="RESULT_PASSED">
        <source>Well done!</source>
        <translation>Harika!</translation>
    </message>
    <message id="RESULT_PASS_MARK" numerus="yes">
        <source>%n right answer passes this stage</source>
        <translation>
            <numerusform>Bu bölümü %n doğru cevap geçirir</numerusform>
        </translation>
    </message>
    <message id="RESULT_PENDING">
        <source>Saved on this device; it will be sent when you are back online.</source>
        <translation>Sonuç bu cihaza kaydedildi; bağlantı gelince gönderilecek.</translation>
    </message>
    <message id="RESULT_POINTS">
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message id="RESULT_REPLAY">
        <source>Play again</source>
        <translation>Tekrar oyna</translation>
    </message>
    <message id="RESULT_REPLAY_NOTE">
        <source>You already earned the points for these questions.</source>
        <translation>Bu soruların puanını daha önce almıştın.</translation>
    </message>
    <message id="RESULT_STAGES">
        <source>Stages</source>
        <translation>Bölümler</translation>
    </message>
    <message id="RESULT_WRONG">
        <source>Wrong answers</source>
        <translation>Yanlış cevaplar</translation>
    </message>
    <message id="RESULT_YOU_HAD" numerus="yes">
        <source>you had %n</source>
        <translation>
            <numerusform>sende %n doğru var</numerusform>
        </translation>
    </message>
    <message id="SAVING">
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message id="SECTION_COLORS">
        <source>Colours</source>
        <translation>Renkler</translation>
    </message>
    <message id="SECTION_DIFFERENCES">
        <source>Spot the difference</source>
        <translation>Farkı bul</translation>
    </message>
    <message id="SECTION_GENERAL">
        <source>General knowledge</source>
        <translation>Genel kültür</translation>
    </message>
    <message id="SECTION_LOGIC">
        <source>Logic</source>
        <translation>Mantık</translation>
    </message>
    <message id="SECTION_MATH">
        <source>Maths</source>
        <translation>Matematik</translation>
    </message>
    <message id="SECTION_MEMORY">
        <source>Memory</source>
        <translation>Hafıza</translation>
    </message>
    <message id="SECTION_SCIENCE">
        <source>Science</source>
        <translation>Bilim</translation>
    </message>
    <message id="SECTION_WORDS">
        <source>Words</source>
        <translation>Kelimeler</translation>
    </message>
    <message id="SERVER_ERROR">
        <source>Something went wrong. Please try again.</source>
        <translation>Bir şeyler ters gitti. Lütfen tekrar dene.</translation>
    </message>
    <message id="SETTINGS_COLOUR_SAFE">
        <source>Colour-blind mode</source>
        <translation>Renk körü modu</translation>
    </message>
    <message id="SETTINGS_DELETE">
        <source>Delete all data</source>
        <translation>Tüm verileri sil</translation>
    </message>
    <message id="SETTINGS_LANGUAGE">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="SETTINGS_NOTIFICATIONS">
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="SETTINGS_PRIVACY">
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message id="SETTINGS_REDUCED_MOTION">
        <source>Reduce motion</source>
        <translation>Hareketi azalt</translation>
    </message>
    <message id="SETTINGS_NO_TIME_LIMITS">
        <source>No time limits</source>
        <translation>Süre sınırı yok</translation>
    </message>
    <message id="SETTINGS_RELAXED_TIME">
        <source>Relaxed time limits</source>
        <translation>Rahat süre sınırları</translation>
    </message>
    <message id="SETTINGS_RESTORE">
        <source>Account recovery</source>
        <translation>Hesap kurtarma</translation>
    </message>
    <message id="SETTINGS_SOUND">
        <source>Sound effects</source>
        <translation>Ses efektleri</translation>
    </message>
    <message id="SETTINGS_TERMS">
        <source>Terms of use</source>
        <translation>Kullanım koşulları</translation>
    </message>
    <message id="SETTINGS_TITLE">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="SHOP_BOUGHT">
        <source>Hint bought!</source>
        <translation>İpucu satın alındı!</translation>
    </message>
    <message id="SHOP_BUY">
        <source>Buy for {price}</source>
        <translation>{price} puana al</translation>
    </message>
    <message id="SHOP_HINT_DESC">
        <source>A hint removes wrong options, reveals a letter or shows a difference.</source>
        <translation>İpucu yanlış seçenekleri kaldırır, bir harfi açar ya da bir farkı gösterir.</translation>
    </message>
    <message id="SHOP_HINT_TITLE">
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message id="SHOP_ITEMS_TITLE">
        <source>Treats for your points</source>
        <translation>Puanlarınla süslen</translation>
    </message>
    <message id="SHOP_ITEM_BOUGHT">
        <source>It's yours!</source>
        <translation>Artık senin!</translation>
    </message>
    <message id="SHOP_ITEM_IN_USE">
        <source>In use</source>
        <translation>Kullanılıyor</translation>
    </message>
    <message id="SHOP_ITEM_OWNED">
        <source>Owned</source>
        <translation>Sende var</translation>
    </message>
    <message id="SHOP_ITEM_THEME">
        <source>A new look for the stage map</source>
        <translation>Bölüm haritasına yeni bir görünüm</translation>
    </message>
    <message id="SHOP_ITEM_USE">
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message id="SHOP_ITEM_WORN_BY">
        <source>Worn by {name}</source>
        <translation>{name} takar</translation>
    </message>
    <message id="SHOP_NOT_ENOUGH">
        <source>Not enough points</source>
        <translation>Yeterli puanın yok</translation>
    </message>
    <message id="SHOP_NOT_FOR_SALE">
        <source>This is not for sale</source>
        <translation>Bu satılık değil</translation>
    </message>
    <message id="SHOP_OWNED">
        <source>You have: {n}</source>
        <translation>Sahip olduğun: {n}</translation>
    </message>
    <message id="SHOP_OWNED_ALREADY">
        <source>You own this already</source>
        <translation>Bu zaten sende var</translation>
    </message>
    <message id="SPLASH_STUDIO">
        <source>Zentorra Studio</source>
        <translation>Zentorra Stüdyosu</translation>
    </message>
    <message id="STAGE_LOCKED">
        <source>Finish the previous stage first</source>
        <translation>Önce bir önceki bölümü bitir</translation>
    </message>
    <message id="STAGE_NOT_READY">
        <source>This stage is coming soon</source>
        <translation>Bu bölüm çok yakında</translation>
    </message>
    <message id="STAGE_SUMMARY">
        <source>{done}/{total} stages · {stars}/{max} stars</source>
        <translation>Bölüm {done}/{total} · Yıldız {stars}/{max}</translation>
    </message>
    <message id="TEXT_SIZE">
        <source>Text size</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message id="TEXT_SIZE_OPTION">
        <source>Text size {n} percent</source>
        <translation>Yazı boyutu yüzde {n}</translation>
    </message>
    <message id="TIMER_LEFT" numerus="yes">
        <source>%n second left</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message id="TIMER_NAME">
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message id="TIMER_SECONDS" numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n sn</numerusform>
        </translation>
    </message>
</context>
</TS>
