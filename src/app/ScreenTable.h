#pragma once

class ScreenRegistry;

// Every screen of the game, one line each in ScreenTable.cpp: the game and its tests hand the list
// to the router, which is below the screens and so cannot name them itself.
class ScreenTable {
public:
    static void add_to(ScreenRegistry &screens);
};
