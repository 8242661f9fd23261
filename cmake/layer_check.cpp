// The program that proves a layer links on its own (see zentorra_layer_check); it never runs.
int main()
{
    return 0;
}
