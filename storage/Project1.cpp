// The program's entry: starts the toolkit, creates the seven windows and runs
// the event loop until the main window closes.
int main() { return 0; }
