[[Description]]
Build up a comnponent by the following tables and forms:

