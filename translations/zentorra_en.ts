<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="A11Y_CHARACTER">
        <source>{name}, {mood}</source>
        <translation>{name}, {mood}</translation>
    </message>
    <message id="A11Y_DIFFERENCE_FOUND">
        <source>Found: {place}</source>
        <translation>Found: {place}</translation>
    </message>
    <message id="A11Y_FIGURE_OPTION">
        <source>Option {n}: {figure}</source>
        <translation>Option {n}: {figure}</translation>
    </message>
    <message id="A11Y_MOOD_CELEBRATE">
        <source>celebrating</source>
        <translation>celebrating</translation>
    </message>
    <message id="A11Y_MOOD_HAPPY">
        <source>happy</source>
        <translation>happy</translation>
    </message>
    <message id="A11Y_MOOD_IDLE">
        <source>calm</source>
        <translation>calm</translation>
    </message>
    <message id="A11Y_MOOD_SAD">
        <source>sad</source>
        <translation>sad</translation>
    </message>
    <message id="A11Y_MOOD_THINKING">
        <source>thinking</source>
        <translation>thinking</translation>
    </message>
    <message id="A11Y_MOOD_WELCOME">
        <source>waving hello</source>
        <translation>waving hello</translation>
    </message>
    <message id="A11Y_OFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="A11Y_ON">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="A11Y_PROGRESS">
        <source>Question {n} of {total}</source>
        <translation>Question {n} of {total}</translation>
    </message>
    <message id="A11Y_RIGHT">
        <source>Right answer</source>
        <translation>Right answer</translation>
    </message>
    <message id="A11Y_SECTION" numerus="yes">
        <source>{name}, {done} of %n stage</source>
        <translation>
            <numerusform>{name}, {done} of %n stage</numerusform>
            <numerusform>{name}, {done} of %n stages</numerusform>
        </translation>
    </message>
    <message id="A11Y_STAGE">
        <source>Stage {n}, {stars} of 3 stars</source>
        <translation>Stage {n}, {stars} of 3 stars</translation>
    </message>
    <message id="A11Y_STAGE_LOCKED">
        <source>Stage {n}, locked</source>
        <translation>Stage {n}, locked</translation>
    </message>
    <message id="A11Y_STARS">
        <source>{n} of 3 stars</source>
        <translation>{n} of 3 stars</translation>
    </message>
    <message id="A11Y_STAR_EMPTY">
        <source>Star not earned</source>
        <translation>Star not earned</translation>
    </message>
    <message id="A11Y_STAR_FILLED">
        <source>Star earned</source>
        <translation>Star earned</translation>
    </message>
    <message id="A11Y_WRONG">
        <source>Wrong answer</source>
        <translation>Wrong answer</translation>
    </message>
    <message id="ACCOUNT_CODE_CREATE">
        <source>Create code</source>
        <translation>Create code</translation>
    </message>
    <message id="ACCOUNT_CODE_INFO">
        <source>Create a code to move your progress to another device.</source>
        <translation>Create a code to move your progress to another device.</translation>
    </message>
    <message id="ACCOUNT_CODE_REPLACES">
        <source>A new code replaces the previous one.</source>
        <translation>A new code replaces the previous one.</translation>
    </message>
    <message id="ACCOUNT_CODE_TITLE">
        <source>Recovery code</source>
        <translation>Recovery code</translation>
    </message>
    <message id="ACCOUNT_COPIED">
        <source>Code copied</source>
        <translation>Code copied</translation>
    </message>
    <message id="ACCOUNT_COPY">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="ACCOUNT_TITLE">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="ANSWER_CORRECT_WAS">
        <source>The answer was: {answer}</source>
        <translation>The answer was: {answer}</translation>
    </message>
    <message id="ANSWER_SUBMIT">
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message id="ANSWER_TYPE_HERE">
        <source>Type your answer</source>
        <translation>Type your answer</translation>
    </message>
    <message id="ANSWER_UNDO">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="ANSWER_YOURS_WAS">
        <source>Your answer: {answer}</source>
        <translation>Your answer: {answer}</translation>
    </message>
    <message id="APP_TITLE">
        <source>Zentorra</source>
        <translation>Zentorra</translation>
    </message>
    <message id="APP_VERSION">
        <source>Version {v}</source>
        <translation>Version {v}</translation>
    </message>
    <message id="CHARS_CHOSEN">
        <source>Chosen</source>
        <translation>Chosen</translation>
    </message>
    <message id="CHARS_LOCKED" numerus="yes">
        <source>Complete %n stage to unlock</source>
        <translation>
            <numerusform>Complete %n stage to unlock</numerusform>
            <numerusform>Complete %n stages to unlock</numerusform>
        </translation>
    </message>
    <message id="CHARS_LOCKED_SHORT">
        <source>This character is still locked</source>
        <translation>This character is still locked</translation>
    </message>
    <message id="CHARS_PICK">
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message id="CHARS_TITLE">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="CHAR_BILO">
        <source>Bilo</source>
        <translation>Bilo</translation>
    </message>
    <message id="CHAR_BILO_DESC">
        <source>A cheerful friend who loves every kind of puzzle.</source>
        <translation>A cheerful friend who loves every kind of puzzle.</translation>
    </message>
    <message id="CHAR_MIRA">
        <source>Mira</source>
        <translation>Mira</translation>
    </message>
    <message id="CHAR_MIRA_DESC">
        <source>Curious and quick, Mira spots every hidden detail.</source>
        <translation>Curious and quick, Mira spots every hidden detail.</translation>
    </message>
    <message id="CHAR_RAFI">
        <source>Rafi</source>
        <translation>Rafi</translation>
    </message>
    <message id="CHAR_RAFI_DESC">
        <source>Rafi counts, measures and never gives up on a riddle.</source>
        <translation>Rafi counts, measures and never gives up on a riddle.</translation>
    </message>
    <message id="CHAR_SAMI">
        <source>Sami</source>
        <translation>Sami</translation>
    </message>
    <message id="CHAR_SAMI_DESC">
        <source>Wise Sami knows a story for every question.</source>
        <translation>Wise Sami knows a story for every question.</translation>
    </message>
    <message id="COMBO">
        <source>Combo ×{n}</source>
        <translation>Combo ×{n}</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="COMMON_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="COMMON_EXIT">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="CONNECTION_LOST">
        <source>No connection. Please try again.</source>
        <translation>No connection. Please try again.</translation>
    </message>
    <message id="CONNECTION_NEEDED">
        <source>An internet connection is needed to continue.</source>
        <translation>An internet connection is needed to continue.</translation>
    </message>
    <message id="COUNT_COMPLETED_STAGES" numerus="yes">
        <source>%n completed stage</source>
        <translation>
            <numerusform>%n completed stage</numerusform>
            <numerusform>%n completed stages</numerusform>
        </translation>
    </message>
    <message id="COUNT_POINTS" numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message id="CREDITS">
        <source>Made with love for curious minds.</source>
        <translation>Made with love for curious minds.</translation>
    </message>
    <message id="DELETE_CONFIRM">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="DELETE_MESSAGE">
        <source>Your profile, points and progress will be erased for good. This cannot be undone.</source>
        <translation>Your profile, points and progress will be erased for good. This cannot be undone.</translation>
    </message>
    <message id="DELETE_TITLE">
        <source>Delete all data?</source>
        <translation>Delete all data?</translation>
    </message>
    <message id="DIFF_FOUND">
        <source>Found {found} of {total}</source>
        <translation>Found {found} of {total}</translation>
    </message>
    <message id="FEEDBACK_ALREADY_SCORED">
        <source>Already scored</source>
        <translation>Already scored</translation>
    </message>
    <message id="FEEDBACK_CONTINUE">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="FEEDBACK_CORRECT">
        <source>Correct!</source>
        <translation>Correct!</translation>
    </message>
    <message id="FEEDBACK_TIMEOUT">
        <source>Time's up!</source>
        <translation>Time's up!</translation>
    </message>
    <message id="FEEDBACK_WRONG">
        <source>Not quite!</source>
        <translation>Not quite!</translation>
    </message>
    <message id="FIG_ARROW_DOWN">
        <source>{arrow} pointing down</source>
        <translation>{arrow} pointing down</translation>
    </message>
    <message id="FIG_ARROW_DOWN_LEFT">
        <source>{arrow} pointing down and left</source>
        <translation>{arrow} pointing down and left</translation>
    </message>
    <message id="FIG_ARROW_DOWN_RIGHT">
        <source>{arrow} pointing down and right</source>
        <translation>{arrow} pointing down and right</translation>
    </message>
    <message id="FIG_ARROW_LEFT">
        <source>{arrow} pointing left</source>
        <translation>{arrow} pointing left</translation>
    </message>
    <message id="FIG_ARROW_RIGHT">
        <source>{arrow} pointing right</source>
        <translation>{arrow} pointing right</translation>
    </message>
    <message id="FIG_ARROW_UP">
        <source>{arrow} pointing up</source>
        <translation>{arrow} pointing up</translation>
    </message>
    <message id="FIG_ARROW_UP_LEFT">
        <source>{arrow} pointing up and left</source>
        <translation>{arrow} pointing up and left</translation>
    </message>
    <message id="FIG_ARROW_UP_RIGHT">
        <source>{arrow} pointing up and right</source>
        <translation>{arrow} pointing up and right</translation>
    </message>
    <message id="FIG_COLOUR_BLACK">
        <source>black</source>
        <translation>black</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_A">
        <source>a black</source>
        <translation>a black</translation>
    </message>
    <message id="FIG_COLOUR_BLACK_F">
        <source>black</source>
        <translation>black</translation>
    </message>
    <message id="FIG_COLOUR_BLUE">
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_A">
        <source>a blue</source>
        <translation>a blue</translation>
    </message>
    <message id="FIG_COLOUR_BLUE_F">
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message id="FIG_COLOUR_BROWN">
        <source>brown</source>
        <translation>brown</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_A">
        <source>a brown</source>
        <translation>a brown</translation>
    </message>
    <message id="FIG_COLOUR_BROWN_F">
        <source>brown</source>
        <translation>brown</translation>
    </message>
    <message id="FIG_COLOUR_GRAY">
        <source>grey</source>
        <translation>grey</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_A">
        <source>a grey</source>
        <translation>a grey</translation>
    </message>
    <message id="FIG_COLOUR_GRAY_F">
        <source>grey</source>
        <translation>grey</translation>
    </message>
    <message id="FIG_COLOUR_GREEN">
        <source>green</source>
        <translation>green</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_A">
        <source>a green</source>
        <translation>a green</translation>
    </message>
    <message id="FIG_COLOUR_GREEN_F">
        <source>green</source>
        <translation>green</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE">
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_A">
        <source>an orange</source>
        <translation>an orange</translation>
    </message>
    <message id="FIG_COLOUR_ORANGE_F">
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message id="FIG_COLOUR_PINK">
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message id="FIG_COLOUR_PINK_A">
        <source>a pink</source>
        <translation>a pink</translation>
    </message>
    <message id="FIG_COLOUR_PINK_F">
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE">
        <source>purple</source>
        <translation>purple</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_A">
        <source>a purple</source>
        <translation>a purple</translation>
    </message>
    <message id="FIG_COLOUR_PURPLE_F">
        <source>purple</source>
        <translation>purple</translation>
    </message>
    <message id="FIG_COLOUR_RED">
        <source>red</source>
        <translation>red</translation>
    </message>
    <message id="FIG_COLOUR_RED_A">
        <source>a red</source>
        <translation>a red</translation>
    </message>
    <message id="FIG_COLOUR_RED_F">
        <source>red</source>
        <translation>red</translation>
    </message>
    <message id="FIG_COLOUR_TEAL">
        <source>teal</source>
        <translation>teal</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_A">
        <source>a teal</source>
        <translation>a teal</translation>
    </message>
    <message id="FIG_COLOUR_TEAL_F">
        <source>teal</source>
        <translation>teal</translation>
    </message>
    <message id="FIG_COLOUR_WHITE">
        <source>white</source>
        <translation>white</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_A">
        <source>a white</source>
        <translation>a white</translation>
    </message>
    <message id="FIG_COLOUR_WHITE_F">
        <source>white</source>
        <translation>white</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW">
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_A">
        <source>a yellow</source>
        <translation>a yellow</translation>
    </message>
    <message id="FIG_COLOUR_YELLOW_F">
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message id="FIG_DESCRIPTION">
        <source>Picture of {n} shapes: {items}</source>
        <translation>Picture of {n} shapes: {items}</translation>
    </message>
    <message id="FIG_DESCRIPTION_EMPTY">
        <source>Empty picture</source>
        <translation>Empty picture</translation>
    </message>
    <message id="FIG_DESCRIPTION_ONE">
        <source>Picture of one shape: {items}</source>
        <translation>Picture of one shape: {items}</translation>
    </message>
    <message id="FIG_ITEM_AT">
        <source>{item} {place}</source>
        <translation>{item} {place}</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_CENTRE">
        <source>at the bottom</source>
        <translation>at the bottom</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_LEFT">
        <source>at the bottom left</source>
        <translation>at the bottom left</translation>
    </message>
    <message id="FIG_PLACE_BOTTOM_RIGHT">
        <source>at the bottom right</source>
        <translation>at the bottom right</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_CENTRE">
        <source>in the middle</source>
        <translation>in the middle</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_LEFT">
        <source>on the left</source>
        <translation>on the left</translation>
    </message>
    <message id="FIG_PLACE_MIDDLE_RIGHT">
        <source>on the right</source>
        <translation>on the right</translation>
    </message>
    <message id="FIG_PLACE_TOP_CENTRE">
        <source>at the top</source>
        <translation>at the top</translation>
    </message>
    <message id="FIG_PLACE_TOP_LEFT">
        <source>at the top left</source>
        <translation>at the top left</translation>
    </message>
    <message id="FIG_PLACE_TOP_RIGHT">
        <source>at the top right</source>
        <translation>at the top right</translation>
    </message>
    <message id="FIG_SHAPE_ARROW">
        <source>{colour} arrow</source>
        <translation>{colour} arrow</translation>
    </message>
    <message id="FIG_SHAPE_CIRCLE">
        <source>{colour} circle</source>
        <translation>{colour} circle</translation>
    </message>
    <message id="FIG_SHAPE_DIAMOND">
        <source>{colour} diamond</source>
        <translation>{colour} diamond</translation>
    </message>
    <message id="FIG_SHAPE_HEART">
        <source>{colour} heart</source>
        <translation>{colour} heart</translation>
    </message>
    <message id="FIG_SHAPE_HEXAGON">
        <source>{colour} hexagon</source>
        <translation>{colour} hexagon</translation>
    </message>
    <message id="FIG_SHAPE_OTHER">
        <source>{colour} shape</source>
        <translation>{colour} shape</translation>
    </message>
    <message id="FIG_SHAPE_PENTAGON">
        <source>{colour} pentagon</source>
        <translation>{colour} pentagon</translation>
    </message>
    <message id="FIG_SHAPE_PLUS">
        <source>{colour} plus sign</source>
        <translation>{colour} plus sign</translation>
    </message>
    <message id="FIG_SHAPE_RING">
        <source>{colour} ring</source>
        <translation>{colour} ring</translation>
    </message>
    <message id="FIG_SHAPE_SQUARE">
        <source>{colour} square</source>
        <translation>{colour} square</translation>
    </message>
    <message id="FIG_SHAPE_STAR">
        <source>{colour} star</source>
        <translation>{colour} star</translation>
    </message>
    <message id="FIG_SHAPE_TEXT">
        <source>{colour} “{t}”</source>
        <translation>{colour} “{t}”</translation>
    </message>
    <message id="FIG_SHAPE_TRIANGLE">
        <source>{colour} triangle</source>
        <translation>{colour} triangle</translation>
    </message>
    <message id="HINT_BUTTON">
        <source>Hint ({n})</source>
        <translation>Hint ({n})</translation>
    </message>
    <message id="HINT_BUY_CONFIRM">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="HINT_BUY_MESSAGE" numerus="yes">
        <source>You have no hints left. Buy one for %n point?</source>
        <translation>
            <numerusform>You have no hints left. Buy one for %n point?</numerusform>
            <numerusform>You have no hints left. Buy one for %n points?</numerusform>
        </translation>
    </message>
    <message id="HINT_BUY_TITLE">
        <source>Buy a hint?</source>
        <translation>Buy a hint?</translation>
    </message>
    <message id="HINT_NONE">
        <source>You have no hints left</source>
        <translation>You have no hints left</translation>
    </message>
    <message id="HINT_NOT_USEFUL">
        <source>A hint won't help here</source>
        <translation>A hint won't help here</translation>
    </message>
    <message id="HOUSE_AD_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="HOUSE_AD_MESSAGE">
        <source>New puzzles are waiting for you here.</source>
        <translation>New puzzles are waiting for you here.</translation>
    </message>
    <message id="HOUSE_AD_PLAY">
        <source>Let's play</source>
        <translation>Let's play</translation>
    </message>
    <message id="HOUSE_AD_TITLE">
        <source>Have you tried this one?</source>
        <translation>Have you tried this one?</translation>
    </message>
    <message id="ITEM_ACC_BILO_HAT">
        <source>Party hat</source>
        <translation>Party hat</translation>
    </message>
    <message id="ITEM_ACC_MIRA_SCARF">
        <source>Cosy scarf</source>
        <translation>Cosy scarf</translation>
    </message>
    <message id="ITEM_ACC_RAFI_GLASSES">
        <source>Round glasses</source>
        <translation>Round glasses</translation>
    </message>
    <message id="ITEM_ACC_SAMI_HAT">
        <source>Explorer hat</source>
        <translation>Explorer hat</translation>
    </message>
    <message id="ITEM_THEME_NIGHT">
        <source>Starry night map</source>
        <translation>Starry night map</translation>
    </message>
    <message id="ITEM_THEME_SUNSET">
        <source>Sunset map</source>
        <translation>Sunset map</translation>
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
        <translation>Choose your language</translation>
    </message>
    <message id="LANG_TR">
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message id="LEAVE_CONFIRM">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="LEAVE_MESSAGE">
        <source>Your progress in this round will be lost.</source>
        <translation>Your progress in this round will be lost.</translation>
    </message>
    <message id="LEAVE_TITLE">
        <source>Leave the stage?</source>
        <translation>Leave the stage?</translation>
    </message>
    <message id="LEGAL_COMING">
        <source>The terms of use are coming soon</source>
        <translation>The terms of use are coming soon</translation>
    </message>
    <message id="LIST_SEPARATOR">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="LOADING">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="MAP_PROGRESS" numerus="yes">
        <source>{done} of %n stage</source>
        <translation>
            <numerusform>{done} of %n stage</numerusform>
            <numerusform>{done} of %n stages</numerusform>
        </translation>
    </message>
    <message id="MAP_TITLE">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="MEMORIZE_READY">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="MEMORIZE_TITLE">
        <source>Memorise this!</source>
        <translation>Memorise this!</translation>
    </message>
    <message id="MENU_HELLO">
        <source>Hello, {name}!</source>
        <translation>Hello, {name}!</translation>
    </message>
    <message id="MENU_PLAY">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="MENU_SETTINGS">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="MENU_SHOP">
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message id="NICK_CONTINUE">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="NICK_ERR_CHARS">
        <source>Use only letters, numbers, spaces, _ and -</source>
        <translation>Use only letters, numbers, spaces, _ and -</translation>
    </message>
    <message id="NICK_ERR_LONG">
        <source>That name is too long (16 characters at most)</source>
        <translation>That name is too long (16 characters at most)</translation>
    </message>
    <message id="NICK_ERR_SHORT">
        <source>That name is too short (at least 2 characters)</source>
        <translation>That name is too short (at least 2 characters)</translation>
    </message>
    <message id="NICK_PLACEHOLDER">
        <source>Your nickname</source>
        <translation>Your nickname</translation>
    </message>
    <message id="NICK_TITLE">
        <source>What's your name?</source>
        <translation>What's your name?</translation>
    </message>
    <message id="ONLINE_ONLY">
        <source>This works only with the online service.</source>
        <translation>This works only with the online service.</translation>
    </message>
    <message id="QUIT_CONFIRM">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="QUIT_MESSAGE">
        <source>Your progress is saved; you can carry on next time.</source>
        <translation>Your progress is saved; you can carry on next time.</translation>
    </message>
    <message id="QUIT_TITLE">
        <source>Leave the game?</source>
        <translation>Leave the game?</translation>
    </message>
    <message id="RESTORE_BAD_CODE">
        <source>That code wasn't found</source>
        <translation>That code wasn't found</translation>
    </message>
    <message id="RESTORE_CHECK">
        <source>Check code</source>
        <translation>Check code</translation>
    </message>
    <message id="RESTORE_CODE_SHORT" numerus="yes">
        <source>Too short: a recovery code has at least %n character, like XXXX-XXXX-XXXX.</source>
        <translation>
            <numerusform>Too short: a recovery code has at least %n character, like XXXX-XXXX-XXXX.</numerusform>
            <numerusform>Too short: a recovery code has at least %n characters, like XXXX-XXXX-XXXX.</numerusform>
        </translation>
    </message>
    <message id="RESTORE_CONFIRM_MSG">
        <source>Restore the profile of {name} with {points} and {stages}?</source>
        <translation>Restore the profile of {name} with {points} and {stages}?</translation>
    </message>
    <message id="RESTORE_DO">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="RESTORE_DONE">
        <source>Your progress is back!</source>
        <translation>Your progress is back!</translation>
    </message>
    <message id="RESTORE_INFO">
        <source>Enter the recovery code from your other device.</source>
        <translation>Enter the recovery code from your other device.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_MSG">
        <source>The progress on this device will be replaced and lost.</source>
        <translation>The progress on this device will be replaced and lost.</translation>
    </message>
    <message id="RESTORE_OVERWRITE_TITLE">
        <source>Replace this device's progress?</source>
        <translation>Replace this device's progress?</translation>
    </message>
    <message id="RESTORE_TITLE">
        <source>Restore progress</source>
        <translation>Restore progress</translation>
    </message>
    <message id="RESTORE_TOO_MANY">
        <source>Too many tries. Please wait a little.</source>
        <translation>Too many tries. Please wait a little.</translation>
    </message>
    <message id="RESULT_BONUS">
        <source>Stage bonus</source>
        <translation>Stage bonus</translation>
    </message>
    <message id="RESULT_CORRECT">
        <source>Correct answers</source>
        <translation>Correct answers</translation>
    </message>
    <message id="RESULT_COUNTED">
        <source>{won} earned, {lost} taken by wrong answers</source>
        <translation>{won} earned, {lost} taken by wrong answers</translation>
    </message>
    <message id="RESULT_COUNTED_FLOOR">
        <source>{won} earned, {lost} taken by wrong answers — a round never counts below 0</source>
        <translation>{won} earned, {lost} taken by wrong answers — a round never counts below 0</translation>
    </message>
    <message id="RESULT_FAILED">
        <source>So close! Try again</source>
        <translation>So close! Try again</translation>
    </message>
    <message id="RESULT_FAILED_WHY">
        <source>{need} — {had}</source>
        <translation>{need} — {had}</translation>
    </message>
    <message id="RESULT_NEXT">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="RESULT_PASSED">
        <source>Well done!</source>
        <translation>Well done!</translation>
    </message>
    <message id="RESULT_PASS_MARK" numerus="yes">
        <source>%n right answer passes this stage</source>
        <translation>
            <numerusform>%n right answer passes this stage</numerusform>
            <numerusform>%n right answers pass this stage</numerusform>
        </translation>
    </message>
    <message id="RESULT_PENDING">
        <source>Saved on this device; it will be sent when you are back online.</source>
        <translation>Saved on this device; it will be sent when you are back online.</translation>
    </message>
    <message id="RESULT_POINTS">
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message id="RESULT_REPLAY">
        <source>Play again</source>
        <translation>Play again</translation>
    </message>
    <message id="RESULT_REPLAY_NOTE">
        <source>You already earned the points for these questions.</source>
        <translation>You already earned the points for these questions.</translation>
    </message>
    <message id="RESULT_STAGES">
        <source>Stages</source>
        <translation>Stages</translation>
    </message>
    <message id="RESULT_WRONG">
        <source>Wrong answers</source>
        <translation>Wrong answers</translation>
    </message>
    <message id="RESULT_YOU_HAD" numerus="yes">
        <source>you had %n</source>
        <translation>
            <numerusform>you had %n</numerusform>
            <numerusform>you had %n</numerusform>
        </translation>
    </message>
    <message id="SAVING">
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
    <message id="SECTION_COLORS">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="SECTION_DIFFERENCES">
        <source>Spot the difference</source>
        <translation>Spot the difference</translation>
    </message>
    <message id="SECTION_GENERAL">
        <source>General knowledge</source>
        <translation>General knowledge</translation>
    </message>
    <message id="SECTION_LOGIC">
        <source>Logic</source>
        <translation>Logic</translation>
    </message>
    <message id="SECTION_MATH">
        <source>Maths</source>
        <translation>Maths</translation>
    </message>
    <message id="SECTION_MEMORY">
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message id="SECTION_SCIENCE">
        <source>Science</source>
        <translation>Science</translation>
    </message>
    <message id="SECTION_WORDS">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SERVER_ERROR">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="SETTINGS_COLOUR_SAFE">
        <source>Colour-blind mode</source>
        <translation>Colour-blind mode</translation>
    </message>
    <message id="SETTINGS_DELETE">
        <source>Delete all data</source>
        <translation>Delete all data</translation>
    </message>
    <message id="SETTINGS_LANGUAGE">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="SETTINGS_NOTIFICATIONS">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="SETTINGS_PRIVACY">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="SETTINGS_REDUCED_MOTION">
        <source>Reduce motion</source>
        <translation>Reduce motion</translation>
    </message>
    <message id="SETTINGS_NO_TIME_LIMITS">
        <source>No time limits</source>
        <translation>No time limits</translation>
    </message>
    <message id="SETTINGS_RELAXED_TIME">
        <source>Relaxed time limits</source>
        <translation>Relaxed time limits</translation>
    </message>
    <message id="SETTINGS_RESTORE">
        <source>Account recovery</source>
        <translation>Account recovery</translation>
    </message>
    <message id="SETTINGS_SOUND">
        <source>Sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message id="SETTINGS_TERMS">
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message id="SETTINGS_TITLE">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="SHOP_BOUGHT">
        <source>Hint bought!</source>
        <translation>Hint bought!</translation>
    </message>
    <message id="SHOP_BUY">
        <source>Buy for {price}</source>
        <translation>Buy for {price}</translation>
    </message>
    <message id="SHOP_HINT_DESC">
        <source>A hint removes wrong options, reveals a letter or shows a difference.</source>
        <translation>A hint removes wrong options, reveals a letter or shows a difference.</translation>
    </message>
    <message id="SHOP_HINT_TITLE">
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message id="SHOP_ITEMS_TITLE">
        <source>Treats for your points</source>
        <translation>Treats for your points</translation>
    </message>
    <message id="SHOP_ITEM_BOUGHT">
        <source>It's yours!</source>
        <translation>It's yours!</translation>
    </message>
    <message id="SHOP_ITEM_IN_USE">
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message id="SHOP_ITEM_OWNED">
        <source>Owned</source>
        <translation>Owned</translation>
    </message>
    <message id="SHOP_ITEM_THEME">
        <source>A new look for the stage map</source>
        <translation>A new look for the stage map</translation>
    </message>
    <message id="SHOP_ITEM_USE">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="SHOP_ITEM_WORN_BY">
        <source>Worn by {name}</source>
        <translation>Worn by {name}</translation>
    </message>
    <message id="SHOP_NOT_ENOUGH">
        <source>Not enough points</source>
        <translation>Not enough points</translation>
    </message>
    <message id="SHOP_NOT_FOR_SALE">
        <source>This is not for sale</source>
        <translation>This is not for sale</translation>
    </message>
    <message id="SHOP_OWNED">
        <source>You have: {n}</source>
        <translation>You have: {n}</translation>
    </message>
    <message id="SHOP_OWNED_ALREADY">
        <source>You own this already</source>
        <translation>You own this already</translation>
    </message>
    <message id="SPLASH_STUDIO">
        <source>Zentorra Studio</source>
        <translation>Zentorra Studio</translation>
    </message>
    <message id="STAGE_LOCKED">
        <source>Finish the previous stage first</source>
        <translation>Finish the previous stage first</translation>
    </message>
    <message id="STAGE_NOT_READY">
        <source>This stage is coming soon</source>
        <translation>This stage is coming soon</translation>
    </message>
    <message id="STAGE_SUMMARY">
        <source>{done}/{total} stages · {stars}/{max} stars</source>
        <translation>{done}/{total} stages · {stars}/{max} stars</translation>
    </message>
    <message id="TEXT_SIZE">
        <source>Text size</source>
        <translation>Text size</translation>
    </message>
    <message id="TEXT_SIZE_OPTION">
        <source>Text size {n} percent</source>
        <translation>Text size {n} percent</translation>
    </message>
    <message id="TIMER_LEFT" numerus="yes">
        <source>%n second left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message id="TIMER_NAME">
        <source>Time left</source>
        <translation>Time left</translation>
    </message>
    <message id="TIMER_SECONDS" numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
</TS>
